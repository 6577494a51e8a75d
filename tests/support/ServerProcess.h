// The real zelvane-server, on free ports of loopback. It has to end cleanly, or the test fails.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

class ServerProcess {
public:
    // Is listening when it returns.
    explicit ServerProcess(std::vector<std::string> options = {});
    ~ServerProcess();

    // HOST:PORT of the name server.
    const std::string& address() const { return listeningOn; }
    const std::string& fingerprint() const { return certificate; }
    // That of the running process.
    const ChildProcess& program() const { return *process; }

    // As kill -9 does.
    void kill();
    // Leaves its connections open and silent. Only `kill` or `restart` can follow.
    void freeze();
    // Kills it if it runs, and starts it again at the same address.
    void restart();

private:
    void start(const std::string& port);

    TempDir folder;
    std::vector<std::string> options;
    std::unique_ptr<ChildProcess> process;
    std::string listeningOn;
    std::string certificate;
};
