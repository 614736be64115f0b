#include "shell/http_address.h"

#include <array>
#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(HttpAddress, HasItsPartsAsTheyStand) {
  struct Row {
    const char* Name;
    std::string_view Address;
    HttpAddress Parts;
  };
  const std::array rows = {
      Row{"a whole one",
          "http://www.quillon.example/quillon/register/ver.html",
          {"www.quillon.example", 80, "/quillon/register/ver.html"}},
      Row{"port", "http://localhost:8080/a", {"localhost", 8080, "/a"}},
      Row{"highest port", "http://localhost:65535/", {"localhost", 65535, "/"}},
      Row{"port left empty", "http://localhost:/a", {"localhost", 80, "/a"}},
      Row{"no path", "http://localhost", {"localhost", 80, "/"}},
      Row{"query without a path", "http://localhost?a=b", {"localhost", 80, "/?a=b"}},
      Row{"letters of either case", "HTTP://LocalHost/A", {"localhost", 80, "/A"}},
      Row{"IPv6", "http://[::1]/a", {"::1", 80, "/a"}},
      Row{"IPv6 with a port", "http://[::1]:81/a", {"::1", 81, "/a"}},
      Row{"fragment", "http://localhost/a?b#c?d", {"localhost", 80, "/a?b"}},
      Row{"colon, slash and at sign in the query", "http://localhost/a?b=c:d/e@f", {"localhost", 80, "/a?b=c:d/e@f"}},
      Row{"percent signs before no two digits",
          "http://localhost/?a=%9%61%A%E9%D%A",
          {"localhost", 80, "/?a=%9%61%A%E9%D%A"}},
  };
  for (const Row& row : rows) {
    const std::optional<HttpAddress> parts = ParseHttpAddress(row.Address);
    EXPECT_EQ(parts, row.Parts) << row.Name;
  }
}

TEST(HttpAddress, IsNoneWhereNothingCouldBeAskedThere) {
  struct Row {
    const char* Name;
    std::string_view Address;
  };
  constexpr std::array kRows = {
      Row{"empty", ""},
      Row{"no scheme", "localhost/a"},
      Row{"scheme alone", "http://"},
      Row{"another scheme", "https://localhost/"},
      Row{"a file", "file:///etc/passwd"},
      Row{"no host", "http:///a"},
      Row{"no host before a port", "http://:80/a"},
      Row{"port 0", "http://localhost:0/"},
      Row{"port too high", "http://localhost:65536/"},
      Row{"port that is no number", "http://localhost:http/"},
      Row{"port below 0", "http://localhost:-80/"},
      Row{"two ports", "http://localhost:80:80/"},
      Row{"bracket that does not close", "http://[::1/"},
      Row{"text behind the bracket", "http://[::1]a/"},
      Row{"nothing between the brackets", "http://[]/"},
      Row{"a user's name", "http://me:secret@localhost/"},
      Row{"blank", "http://localhost/a b"},
      Row{"line end", "http://localhost/a\r\nHost: other"},
      Row{"byte beyond ASCII", "http://localhost/\xE9"},
      Row{"zero byte", std::string_view("http://localhost/\0", 18)},
  };
  for (const Row& row : kRows)
    EXPECT_EQ(ParseHttpAddress(row.Address), std::nullopt) << row.Name;
}

TEST(HttpAddress, IsFollowedToWhereARedirectLeadsOnTheSameHost) {
  const HttpAddress from{"localhost", 8080, "/quillon/register/ver.html?x=a/b"};
  struct Row {
    const char* Name;
    std::string_view Location;
    std::string_view Target;
  };
  constexpr std::array kRows = {
      Row{"absolute", "http://localhost:8080/b", "/b"},
      Row{"absolute, host in capitals", "http://LOCALHOST:8080/b", "/b"},
      Row{"without the scheme", "//localhost:8080/b", "/b"},
      Row{"from the root", "/b?c", "/b?c"},
      Row{"beside the old one", "b.html", "/quillon/register/b.html"},
      Row{"below the old one", "b/c", "/quillon/register/b/c"},
      Row{"another query", "?y", "/quillon/register/ver.html?y"},
      Row{"colon behind a slash", "b/c:d", "/quillon/register/b/c:d"},
      Row{"fragment", "/b#c", "/b"},
  };
  for (const Row& row : kRows) {
    const std::optional<HttpAddress> to = RedirectedAddress(from, row.Location);
    ASSERT_TRUE(to.has_value()) << row.Name;
    EXPECT_EQ(*to, (HttpAddress{from.Host, from.Port, std::string(row.Target)})) << row.Name;
  }
}

TEST(HttpAddress, IsNotFollowedOffTheHost) {
  const HttpAddress from{"localhost", 8080, "/a"};
  struct Row {
    const char* Name;
    std::string_view Location;
  };
  constexpr std::array kRows = {
      Row{"another host", "http://127.0.0.1:8080/a"},
      Row{"another host without the scheme", "//elsewhere.example/a"},
      Row{"another port", "http://localhost:8081/a"},
      Row{"the port that goes without saying", "http://localhost/a"},
      Row{"another scheme", "https://localhost:8080/a"},
      Row{"a file", "file:///etc/passwd"},
      Row{"script", "javascript:alert(1)"},
      Row{"nowhere", ""},
      Row{"fragment alone", "#top"},
      Row{"line end", "/a\nHost: other"},
  };
  for (const Row& row : kRows)
    EXPECT_EQ(RedirectedAddress(from, row.Location), std::nullopt) << row.Name;
}

TEST(HttpAddress, BecomesARequest) {
  EXPECT_EQ(HttpRequestText({"www.quillon.example", 80, "/a?b=%9"}),
            "GET /a?b=%9 HTTP/1.0\r\n"
            "Host: www.quillon.example\r\n"
            "User-Agent: Quillon\r\n"
            "Accept: */*\r\n"
            "Connection: close\r\n"
            "\r\n");
}

TEST(HttpAddress, NamesThePortToTheHostWhereItIsNotTheUsualOne) {
  EXPECT_NE(HttpRequestText({"localhost", 8080, "/"}).find("\r\nHost: localhost:8080\r\n"), std::string::npos);
  EXPECT_NE(HttpRequestText({"::1", 8080, "/"}).find("\r\nHost: [::1]:8080\r\n"), std::string::npos);
  EXPECT_NE(HttpRequestText({"::1", 80, "/"}).find("\r\nHost: [::1]\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillon
