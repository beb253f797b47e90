// Stands in for a remote-configuration service that misbehaves, for one run of a program:
//   remote_stub MODE [--term-after S | --int-after S] -- <program> <args...>
// Modes: "silent" listens on a local port and never answers (connections are queued by the
// kernel and left waiting); "closed" names a local port nobody listens on; "trickle" answers one
// byte a second, for ever; "endless" answers a body that never ends, as fast as it can.
// --term-after / --int-after send the program SIGTERM / SIGINT after S seconds. Every "{url}" in
// the arguments becomes http://127.0.0.1:<port>/config. Exits with the program's exit code; the
// program is killed after five minutes, so a hung run still ends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRunLimitSeconds = 300;

int Fail(const std::string& what) {
    std::fprintf(stderr, "remote_stub: %s: %s\n", what.c_str(), std::strerror(errno));
    return 1;
}

bool SendAll(int fd, const std::string& text) {
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Answers every connection in the way of the mode until the client gives up.
void Serve(int listener, const std::string& mode) {
    for (;;) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        if (mode == "trickle") {
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
            for (std::size_t i = 0;; ++i) {
                if (!SendAll(client, std::string(1, i < answer.size() ? answer[i] : ' '))) break;
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        } else {
            const std::string block(65536, ' ');
            if (SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"k\":\""))
                while (SendAll(client, block)) {
                }
        }
        ::close(client);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> modes{"silent", "closed", "trickle", "endless"};
    int separator = 2;
    int signalNumber = 0;
    double signalAfter = 0.0;
    if (argc > 4 && (std::strcmp(argv[2], "--term-after") == 0 || std::strcmp(argv[2], "--int-after") == 0)) {
        signalNumber = std::strcmp(argv[2], "--term-after") == 0 ? SIGTERM : SIGINT;
        signalAfter = std::atof(argv[3]);
        separator = 4;
    }
    if (argc < separator + 2 || std::strcmp(argv[separator], "--") != 0 ||
        std::find(modes.begin(), modes.end(), argv[1]) == modes.end()) {
        std::fprintf(stderr, "usage: remote_stub silent|closed|trickle|endless [--term-after S | --int-after S] -- "
                             "<program> <args...>\n");
        return 1;
    }
    const std::string mode = argv[1];

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) return Fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return Fail("bind");
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) return Fail("getsockname");
    if (mode == "closed") {
        close(listener);  // the port was free a moment ago and nobody listens on it now
    } else if (listen(listener, 16) != 0) {
        return Fail("listen");
    }

    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config";
    std::vector<std::string> arguments(argv + separator + 1, argv + argc);
    for (auto& argument : arguments)
        for (auto at = argument.find("{url}"); at != std::string::npos; at = argument.find("{url}"))
            argument.replace(at, 5, url);
    std::vector<char*> programArgv;
    for (auto& argument : arguments) programArgv.push_back(argument.data());
    programArgv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) return Fail("fork");
    if (child == 0) {
        if (mode != "closed") close(listener);
        execv(programArgv[0], programArgv.data());
        _exit(Fail("exec " + arguments[0]));
    }
    if (mode == "trickle" || mode == "endless") std::thread(Serve, listener, mode).detach();
    std::thread([child, signalNumber, signalAfter] {
        const auto start = std::chrono::steady_clock::now();
        if (signalNumber != 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(signalAfter));
            kill(child, signalNumber);
        }
        std::this_thread::sleep_until(start + std::chrono::seconds(kRunLimitSeconds));
        std::fprintf(stderr, "remote_stub: the program still runs after %d s; killed\n", kRunLimitSeconds);
        kill(child, SIGKILL);
    }).detach();
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return Fail("waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
