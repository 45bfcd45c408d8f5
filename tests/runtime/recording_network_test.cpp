/*
 * Pins down how the recording network treats cancelled requests and what it logs. A get only
 * queues the request and returns an id; the callback runs from a later poll, and get, cancel and
 * completion each leave a log line.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/recording_services.h"

namespace {

TEST(RecordingNetwork, ACancelledRequestIsLoggedAndNeverCompletes) {
    rt::ServiceLog log;
    rt::RecordingNetwork net(log);
    rt::HttpResult canned;
    canned.ok = true;
    canned.status = 200;
    canned.body = {1, 2, 3};
    net.respond("http://x/b", canned);

    std::vector<std::string> completed;
    // The inner lambda copies name, since the parameter is gone once record returns.
    auto record = [&](std::string name) { return [&, name](const rt::HttpResult&) { completed.push_back(name); }; };
    const int a = net.get("http://x/a", record("a"));
    const int b = net.get("http://x/b", record("b"));
    net.cancel(a);
    net.poll();
    net.cancel(b);  // already completed
    net.poll();

    EXPECT_EQ(completed, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(net.busy());
    // A pending request is logged by its address, but b has completed by the time it is cancelled,
    // so only its id appears. The 3 bytes are the canned body.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "network get http://x/a",
                               "network get http://x/b",
                               "network cancel http://x/a",
                               "network done http://x/b ok 3 bytes",
                               "network cancel " + std::to_string(b) + " (not pending)",
                           }));
}

TEST(RecordingNetwork, ACompletionMayCancelARequestDueInTheSamePoll) {
    rt::ServiceLog log;
    rt::RecordingNetwork net(log);
    int second = 0, second_calls = 0;
    // Captured by reference because the id is assigned only when the next get returns.
    net.get("http://x/first", [&](const rt::HttpResult&) { net.cancel(second); });
    second = net.get("http://x/second", [&](const rt::HttpResult&) { ++second_calls; });
    net.poll();
    // A second poll shows that the cancelled request is dropped, not merely put off.
    net.poll();
    EXPECT_EQ(second_calls, 0);
    EXPECT_EQ(log.count("network cancel http://x/second"), 1);
}

}  // namespace
