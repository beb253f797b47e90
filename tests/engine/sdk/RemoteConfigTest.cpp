#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "engine/sdk/FileRemoteConfig.h"
#include "engine/sdk/HttpRemoteConfig.h"
#include "engine/sdk/RecordingRemoteConfig.h"
#include "engine/sdk/RemoteConfigDocument.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;

TEST(RemoteConfigDocument, StringsAsTheyAreOtherValuesAsCompactJson) {
    const auto document = Engine::RemoteConfigDocument::Parse(
        R"({"Text_1_0": "{\"m_RunnerSpeed\":12}", "Inline_1_0": {"m_RunnerSpeed": 12, "m_List": [1, 2]}, "Number": 3})",
        "test");
    EXPECT_EQ(document.Find("Text_1_0"), R"({"m_RunnerSpeed":12})");
    // The spaces are gone, but m_RunnerSpeed still comes before m_List: keys keep the order of the
    // document and are not sorted.
    EXPECT_EQ(document.Find("Inline_1_0"), R"({"m_RunnerSpeed":12,"m_List":[1,2]})");
    EXPECT_EQ(document.Find("Number"), "3");
    // An absent key gives no value at all, which keeps it apart from a key whose text is empty.
    EXPECT_EQ(document.Find("Missing"), std::nullopt);
}

TEST(RemoteConfigDocument, MalformedTextHoldsNoKeyAndNamesTheSource) {
    struct Case {
        const char* text;
        const char* expectedFragment;
    };
    const Case cases[] = {
        {"{\"a\": ", "Remote configuration remote.json is not valid JSON"},
        {"[1, 2]", "Remote configuration remote.json must be a JSON object of keys, got array"},
    };
    for (const auto& c : cases) {
        // Each case gets its own world, so that a message logged by the first cannot satisfy the
        // second.
        Testing::TestWorld world;
        const auto document = Engine::RemoteConfigDocument::Parse(c.text, "remote.json");
        EXPECT_EQ(document.Size(), 0u) << c.text;
        EXPECT_TRUE(world.Logged(c.expectedFragment)) << c.text;
    }
}

TEST(FileRemoteConfig, AnswersTheFileOrTheDefault) {
    Testing::TempFolder folder;
    folder.Write("remote.json", R"({"Parameters_1_0": "{}"})");
    Engine::FileRemoteConfig config(folder / "remote.json");
    EXPECT_EQ(config.GetString("Parameters_1_0", "fallback"), "{}");
    EXPECT_EQ(config.GetString("Parameters_2_0", "fallback"), "fallback");
}

TEST(FileRemoteConfig, NoFileOrAMissingFileAnswersEveryDefault) {
    Testing::TestWorld world;
    Testing::TempFolder folder;
    Engine::FileRemoteConfig none;
    EXPECT_EQ(none.GetString("Parameters_1_0", "fallback"), "fallback");
    // Having no file configured is a normal state and logs nothing. This is checked before the
    // missing file below writes to the same log.
    EXPECT_FALSE(world.Logged("Remote configuration"));

    Engine::FileRemoteConfig missing(folder / "absent.json");
    EXPECT_EQ(missing.GetString("Parameters_1_0", "fallback"), "fallback");
    EXPECT_TRUE(world.Logged("absent.json cannot be read"));
}

TEST(RecordingRemoteConfig, RemembersEveryQuestionInOrder) {
    Engine::RecordingRemoteConfig config;
    config.SetValue("B", "remote");
    EXPECT_EQ(config.GetString("A", "a"), "a");
    EXPECT_EQ(config.GetString("B", "b"), "remote");
    // Both lookups are recorded, the one answered by a set value and the one answered by the
    // default, each with the key and default that were asked.
    ASSERT_EQ(config.Questions().size(), 2u);
    EXPECT_EQ(config.Questions()[0].key, "A");
    EXPECT_EQ(config.Questions()[1].defaultValue, "b");
}

// A local HTTP server on an ephemeral port of 127.0.0.1, stopped with the test.
class LocalServer {
public:
    // Bound and listening on return: requests queue until the thread starts accepting.
    LocalServer() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it needs a thread of its own.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    // The order matters: join waits for the listening call to return, and that happens only after
    // stop. A thread left unjoined would end the program when it is destroyed.
    ~LocalServer() {
        m_server.stop();
        m_thread.join();
    }
    httplib::Server& Server() { return m_server; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

TEST(HttpRemoteConfig, AnswersTheEndpointsKeys) {
    LocalServer server;
    int requests = 0;
    server.Server().Get("/config", [&requests](const httplib::Request&, httplib::Response& response) {
        // Counts the requests that reach the endpoint, for the check at the end.
        ++requests;
        response.set_content(R"({"Parameters_1_0": {"m_RunnerSpeed": 12}})", "application/json");
    });
    Engine::HttpRemoteConfig config(server.Url("/config"), 2000ms);
    EXPECT_EQ(config.GetString("Parameters_1_0", "{}"), R"({"m_RunnerSpeed":12})");
    EXPECT_EQ(config.GetString("Popup_1_0", "fallback"), "fallback");
    // Two lookups lead to one request, so the fetched keys are kept, and a key missing from them
    // does not cause another fetch.
    EXPECT_EQ(requests, 1) << "the endpoint is asked once per run";
}

TEST(HttpRemoteConfig, AnErrorStatusAnswersEveryDefault) {
    Testing::TestWorld world;
    // No handler is registered, so the server itself answers each path with status 404.
    LocalServer server;
    Engine::HttpRemoteConfig config(server.Url("/missing"), 2000ms);
    EXPECT_EQ(config.GetString("Parameters_1_0", "fallback"), "fallback");
    EXPECT_TRUE(world.Logged("answered HTTP 404"));
}

TEST(HttpRemoteConfig, AServiceThatNeverAnswersGivesTheDefaultsAfterTheTimeout) {
    // A socket that listens but never accepts: the kernel completes the connection, so the
    // request is sent and the answer never comes.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The zeroed structure leaves the port at 0, which asks the kernel to pick a free one when
    // binding.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    // Passed in as the size of the buffer and set by the call to the size written. The call fills
    // in the port that was picked, which the URL below needs.
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // The port is stored in network byte order and has to be converted before it is printed.
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config";

    Testing::TestWorld world;
    // A short timeout, because the test really waits for it to run out.
    Engine::HttpRemoteConfig config(url, 200ms);
    EXPECT_EQ(config.GetString("Parameters_1_0", "fallback"), "fallback");
    EXPECT_EQ(config.GetString("Popup_1_0", "popup"), "popup");
    EXPECT_TRUE(world.Logged("did not answer"));
    ::close(listener);
}

TEST(HttpRemoteConfig, AnUnreachableServiceAnswersEveryDefault) {
    Testing::TestWorld world;
    // Port 1 on the loopback refuses at once.
    Engine::HttpRemoteConfig config("http://127.0.0.1:1/config", 500ms);
    EXPECT_EQ(config.GetString("Parameters_1_0", "fallback"), "fallback");
    // A refused connection is logged with the same words as a timeout.
    EXPECT_TRUE(world.Logged("did not answer"));
}

}  // namespace
