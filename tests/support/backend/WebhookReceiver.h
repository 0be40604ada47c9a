/*
 * Runs an HTTP server on a thread of its own and stores the body of each request under a lock, so
 * a test can read copies meanwhile and choose the status of later answers.
 */
#pragma once

#include "server/http/HttpServer.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zentara::support {

/// The outside chat server: keeps what is posted to it.
class WebhookReceiver {
public:
    ~WebhookReceiver() {
        site_.Stop();
        thread_.join();
    }

    std::string Address() const { return site_.Url() + "/hook/s3cret"; }

    std::vector<std::string> Posts() {
        const std::lock_guard lock(mutex_);
        return posts_;
    }

    std::atomic<int> status = 200;

private:
    void Receive(const server::HttpRequest& request, const server::Responder& respond) {
        const std::lock_guard lock(mutex_);
        posts_.push_back(request.body);
        respond({status, "{}"});
    }

    std::mutex mutex_;
    std::vector<std::string> posts_;
    server::HttpServer site_{{}, [this](auto request, auto respond) { Receive(request, respond); }};
    // Declared last, so the site, the mutex and the list exist before the thread starts using
    // them.
    std::thread thread_{[this] { site_.Run(); }};
};

} // namespace zentara::support
