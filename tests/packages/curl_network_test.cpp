/*
 * Runs rt::CurlNetwork over real sockets against an HTTP server on the loopback. A test starts
 * transfers with get and then calls poll in a loop, since completions are expected from poll
 * alone, on the test's own thread. Held and stalled routes fix the moment an answer comes, so that
 * order and cancelling can be checked without relying on timing. Each test declares the server
 * before the client, so the client is destroyed first.
 */
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/curl_network.h"
#include "tests/packages/http_test_server.h"
#include "tests/packages/network_wait.h"

namespace {

using packages_test::HttpTestServer;

shell::Bytes binary_body(std::size_t n) {
    shell::Bytes b(n);
    // The bytes depend on the index alone, so a test can build the same body again to compare. The
    // shifted term makes neighbouring 256-byte blocks differ: byte 0 is 0, byte 256 is 1.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 8));
    return b;
}

// Fetches one address and waits for its completion.
std::optional<rt::HttpResult> fetch(rt::CurlNetwork& net, const std::string& url) {
    std::optional<rt::HttpResult> result;
    net.get(url, [&](const rt::HttpResult& r) { result = r; });
    // An empty result means that no completion came before the time limit; a transfer that failed
    // comes back as a result with ok false.
    if (!packages_test::wait_until([&] { return result.has_value(); }, [&] { net.poll(); })) return std::nullopt;
    return result;
}

TEST(CurlNetwork, FetchesAWholeBinaryBodyAndCompletesOnlyFromPoll) {
    HttpTestServer server;
    // At libcurl's default receive buffer of 16 KiB these 307200 bytes come in at least 19 pieces,
    // which have to be joined in order.
    auto body = binary_body(300 * 1024);
    server.serve("/game/level5.pkg", body);

    rt::CurlNetwork net;
    int calls = 0;
    rt::HttpResult got;
    net.get(server.url("/game/level5.pkg"), [&](const rt::HttpResult& r) {
        ++calls;
        got = r;
    });
    EXPECT_EQ(calls, 0) << "the completion ran inside get";
    EXPECT_TRUE(net.busy());
    ASSERT_TRUE(packages_test::wait_until([&] { return calls > 0; }, [&] { net.poll(); }));
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_TRUE(got.error.empty());
    EXPECT_EQ(got.body, body);
    EXPECT_FALSE(net.busy());
    for (int i = 0; i < 20; ++i) net.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.request_count("/game/level5.pkg"), 1);
}

struct FailureCase {
    const char* name;
    std::function<std::string(HttpTestServer&)> setup;  // gives the address to fetch
    long status;                                         // expected status (0: none arrived)
    std::string error_has;                               // part of the expected error text
};

TEST(CurlNetwork, EveryFailureIsReportedWithoutABody) {
    const FailureCase cases[] = {
        {"not found", [](HttpTestServer& s) { return s.url("/game/missing.pkg"); }, 404, "404"},
        {"server error",
         [](HttpTestServer& s) {
             s.serve("/err", binary_body(100), 500);
             return s.url("/err");
         },
         500, "500"},
        {"connection refused",
         [](HttpTestServer&) { return "http://127.0.0.1:" + std::to_string(HttpTestServer::refused_port()) + "/x"; },
         0, "connect"},
        {"body cut short of its length",
         [](HttpTestServer& s) {
             HttpTestServer::Route r;
             r.body = binary_body(3000);
             // The header announces 3000 bytes and the connection closes after 1000, so status 200
             // arrives and the transfer still fails.
             r.cut_after = 1000;
             s.route("/cut", r);
             return s.url("/cut");
         },
         200, ""},
        {"announced body above the bound",
         [](HttpTestServer& s) {
             s.serve("/big", binary_body(5000));
             return s.url("/big");
         },
         200, "larger than 4096"},
        {"unannounced body above the bound",
         [](HttpTestServer& s) {
             HttpTestServer::Route r;
             r.body = binary_body(50000);
             r.send_length = false;
             s.route("/stream", r);
             return s.url("/stream");
         },
         200, "larger than 4096"},
        {"file address", [](HttpTestServer&) { return std::string("file:///etc/hostname"); }, 0, ""},
        {"other scheme", [](HttpTestServer& s) { return "ftp://127.0.0.1:" + std::to_string(s.port()) + "/x"; }, 0, "ftp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpTestServer server;
        // The bound is in bytes. The 100 and 3000 byte bodies above stay under it, so their
        // failures have their own cause.
        rt::CurlNetwork net(4096);
        auto result = fetch(net, c.setup(server));
        ASSERT_TRUE(result) << "no completion";
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->status, c.status);
        EXPECT_FALSE(result->error.empty());
        // An empty error_has is found in every string, so for those rows only the check for a
        // non-empty text counts.
        EXPECT_NE(result->error.find(c.error_has), std::string::npos) << result->error;
        // Also covers bytes that did arrive, such as the 1000 of the cut body: they are not handed
        // on.
        EXPECT_TRUE(result->body.empty());
    }
}

TEST(CurlNetwork, AnUnannouncedBodyWithinTheBoundArrivesWhole) {
    HttpTestServer server;
    HttpTestServer::Route r;
    // Exactly the bound of 4096, which is still allowed; the end of the body is known only from
    // the closed connection.
    r.body = binary_body(4096);
    r.send_length = false;
    server.route("/stream", r);
    rt::CurlNetwork net(4096);
    auto result = fetch(net, server.url("/stream"));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->body, r.body);
}

TEST(CurlNetwork, ConcurrentRequestsEachGetTheirOwnAnswerAndACompletionMayStartAnother) {
    HttpTestServer server;
    server.serve("/a", binary_body(10));
    server.serve("/b", binary_body(20000));
    server.serve("/c", binary_body(3));
    server.hold("/a");  // answered last

    rt::CurlNetwork net;
    std::vector<std::string> order;
    std::map<std::string, rt::HttpResult> results;
    auto record = [&](const std::string& name) {
        // The name is copied because the parameter is gone once record returns; the two containers
        // outlive the transfers and are taken by reference.
        return [&, name](const rt::HttpResult& r) {
            order.push_back(name);
            results[name] = r;
        };
    };
    net.get(server.url("/a"), record("a"));
    net.get(server.url("/b"), [&](const rt::HttpResult& r) {
        record("b")(r);
        // Starts a transfer from inside poll, so the client has to take a new request while it is
        // handing out completions.
        net.get(server.url("/c"), record("c"));
    });
    ASSERT_TRUE(packages_test::wait_until([&] { return results.count("c") != 0; }, [&] { net.poll(); }));
    EXPECT_FALSE(results.count("a"));
    server.release("/a");
    ASSERT_TRUE(packages_test::wait_until([&] { return !net.busy(); }, [&] { net.poll(); }));

    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(results["a"].body, binary_body(10));
    EXPECT_EQ(results["b"].body, binary_body(20000));
    EXPECT_EQ(results["c"].body, binary_body(3));
}

TEST(CurlNetwork, ACancelledRequestClosesItsConnectionAndNeverCompletes) {
    HttpTestServer server;
    server.stall("/never");
    server.serve("/ok", binary_body(100));
    rt::CurlNetwork net;
    int never_calls = 0;
    std::optional<rt::HttpResult> ok;
    const int never = net.get(server.url("/never"), [&](const rt::HttpResult&) { ++never_calls; });
    const int answered = net.get(server.url("/ok"), [&](const rt::HttpResult& r) { ok = r; });
    // Waits until the stalled request has reached the server, so that the cancel below meets a
    // connection that is really open.
    ASSERT_TRUE(
        packages_test::wait_until([&] { return server.request_count("/never") == 1 && ok; }, [&] { net.poll(); }));
    ASSERT_TRUE(ok->ok) << ok->error;
    EXPECT_TRUE(net.busy());

    net.cancel(never);
    // No poll lies between: the cancelled request stops counting at once.
    EXPECT_FALSE(net.busy());
    EXPECT_TRUE(packages_test::wait_until([&] { return server.open_connections() == 0; }, [&] { net.poll(); }))
        << "the cancelled request's connection is still open";
    // Cancelling again, a completed request or an id never given changes nothing.
    net.cancel(never);
    net.cancel(answered);
    net.cancel(answered + 100);
    for (int i = 0; i < 50; ++i) net.poll();
    EXPECT_EQ(never_calls, 0);
    EXPECT_EQ(server.request_count("/ok"), 1);
}

// Two answers that end in the same poll: the first completion cancels the
// other, whose completion then never runs.
TEST(CurlNetwork, ACompletionMayCancelARequestThatEndedWithIt) {
    HttpTestServer server;
    server.serve("/a", binary_body(10));
    server.serve("/b", binary_body(10));
    server.hold("/a");
    server.hold("/b");
    rt::CurlNetwork net;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    // The lambda reads b by reference, and b gets its id only from the next get; this works
    // because no completion runs before the first poll.
    a = net.get(server.url("/a"), [&](const rt::HttpResult&) {
        calls.push_back("a");
        net.cancel(b);
    });
    b = net.get(server.url("/b"), [&](const rt::HttpResult&) {
        calls.push_back("b");
        net.cancel(a);
    });
    ASSERT_TRUE(packages_test::wait_until([&] { return server.requests().size() == 2; }, [&] { net.poll(); }));
    server.release("/a");
    server.release("/b");
    // Both answers sent whole and their connections closed before the next
    // poll, which then finds both ended.
    ASSERT_TRUE(packages_test::wait_until([&] { return server.open_connections() == 0; }, [] {}));
    ASSERT_TRUE(packages_test::wait_until([&] { return !net.busy(); }, [&] { net.poll(); }));
    // Either one may come first, so the count is checked and not the name; two entries would mean
    // the cancel came too late.
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
