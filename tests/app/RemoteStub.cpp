// Stands in for a remote-configuration service that cannot be reached, for one run of a program:
//   remote_stub silent|closed -- <program> <args...>
// "silent" listens on a local port and never answers (connections are queued by the kernel and
// left waiting); "closed" names a local port nobody listens on. Every "{url}" in the arguments
// becomes http://127.0.0.1:<port>/config. Exits with the program's exit code.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "remote_stub: %s: %s\n", what.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0 ||
        (std::strcmp(argv[1], "silent") != 0 && std::strcmp(argv[1], "closed") != 0)) {
        std::fprintf(stderr, "usage: remote_stub silent|closed -- <program> <args...>\n");
        return 1;
    }
    const bool silent = std::strcmp(argv[1], "silent") == 0;

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) return Fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return Fail("bind");
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) return Fail("getsockname");
    if (silent) {
        if (listen(listener, 16) != 0) return Fail("listen");
    } else {
        close(listener);  // the port was free a moment ago and nobody listens on it now
    }

    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config";
    std::vector<std::string> arguments(argv + 3, argv + argc);
    for (auto& argument : arguments)
        for (auto at = argument.find("{url}"); at != std::string::npos; at = argument.find("{url}"))
            argument.replace(at, 5, url);
    std::vector<char*> programArgv;
    for (auto& argument : arguments) programArgv.push_back(argument.data());
    programArgv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) return Fail("fork");
    if (child == 0) {
        if (silent) close(listener);
        execv(programArgv[0], programArgv.data());
        _exit(Fail("exec " + arguments[0]));
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return Fail("waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
