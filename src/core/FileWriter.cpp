#include "core/FileWriter.h"

#include "core/Log.h"

#include <algorithm>

namespace zentara::core {
namespace {

/// How often the ending writer reports what it has done and does what the reports handed over.
constexpr int ClosingRounds = 4;

} // namespace

FileWriter::FileWriter() : worker_([this] { Work(); }) {}

FileWriter::~FileWriter() {
    onSavingChanged = {};
    // A callback of the last outcomes may hand over more, such as the end of a note that a save made needless; that
    // is done too, for a few rounds, as a callback that always hands over more must not keep the game from quitting.
    for (int round = 0; round < ClosingRounds && HasWork(); ++round)
        Finish();
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    // What became of the last requests, a failure above all, is still reported once.
    Poll();
}

void FileWriter::Replace(Path path, std::string content, FileAccess access, Callback done) {
    Request request{std::move(content), access, {}};
    if (done)
        request.done.push_back(std::move(done));
    Enqueue(std::move(path), std::move(request));
}

void FileWriter::Remove(Path path, Callback done) {
    Request request;
    if (done)
        request.done.push_back(std::move(done));
    Enqueue(std::move(path), std::move(request));
}

void FileWriter::Enqueue(Path path, Request request) {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto older = waiting_.find(path); older != waiting_.end()) {
            // The newer request answers for the older one too.
            request.done.insert(request.done.begin(), std::make_move_iterator(older->second.done.begin()),
                                std::make_move_iterator(older->second.done.end()));
            older->second = std::move(request);
            return;
        }
        order_.push_back(path);
        waiting_.emplace(std::move(path), std::move(request));
    }
    wake_.notify_one();
}

void FileWriter::Poll() {
    std::vector<Finished> finished;
    {
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
    }
    for (Finished& each : finished) {
        each.outcome.changedSaving = NoteSaving(each.outcome);
        for (const Callback& done : each.done)
            done(each.outcome);
        if (each.outcome.changedSaving)
            ReportSaving(each.outcome);
    }
}

void FileWriter::Finish() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return order_.empty() && !inHand_; });
    }
    Poll();
}

bool FileWriter::IsPending(const Path& path) const {
    const std::scoped_lock lock(mutex_);
    return waiting_.contains(path) || inHand_ == path;
}

bool FileWriter::HasWork() const {
    const std::scoped_lock lock(mutex_);
    return !order_.empty() || inHand_ || !finished_.empty();
}

void FileWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !order_.empty(); });
        RetryOwedRemovals(lock);
        if (order_.empty())
            return; // Stopping, and everything handed over is done.
        Path path = std::move(order_.front());
        order_.pop_front();
        auto node = waiting_.extract(path);
        Request& request = node.mapped();
        if (auto owed = owedRemovals_.extract(path))
            request.done.insert(request.done.begin(), std::make_move_iterator(owed.mapped().begin()),
                                std::make_move_iterator(owed.mapped().end()));
        inHand_ = path;
        lock.unlock();
        Outcome outcome = Carry(path, request);
        lock.lock();
        inHand_.reset();
        if (outcome.removal && !outcome.Succeeded())
            owedRemovals_.emplace(path, request.done);
        finished_.push_back({std::move(outcome), std::move(request.done)});
        if (order_.empty())
            idle_.notify_all();
    }
}

void FileWriter::RetryOwedRemovals(std::unique_lock<std::mutex>& lock) {
    std::map<Path, std::vector<Callback>> owed;
    owed.swap(owedRemovals_);
    for (auto& [path, done] : owed) {
        // A waiting request for the file answers for the removal when its turn comes.
        if (waiting_.contains(path)) {
            owedRemovals_.emplace(path, std::move(done));
            continue;
        }
        inHand_ = path;
        lock.unlock();
        Request removal{std::nullopt, FileAccess::Ordinary, {}};
        Outcome outcome = Carry(path, removal);
        lock.lock();
        inHand_.reset();
        if (outcome.Succeeded())
            finished_.push_back({std::move(outcome), std::move(done)});
        else
            owedRemovals_.emplace(path, std::move(done));
    }
}

bool FileWriter::NoteSaving(const Outcome& outcome) {
    const bool wasFailing = savingFails_;
    if (!outcome.Succeeded()) {
        failingFiles_.insert(outcome.path);
        savingFails_ = true;
    } else {
        failingFiles_.erase(outcome.path);
        if (!outcome.removal && failingFiles_.empty())
            savingFails_ = false;
    }
    return wasFailing != savingFails_;
}

void FileWriter::ReportSaving(const Outcome& outcome) {
    if (outcome.Succeeded())
        Log::Info("[FILES] Saving works again.");
    else if (!outcome.changeLogged)
        Log::Error("[FILES] Saving failed, and the file keeps what was saved before: {}", outcome.error);
    if (onSavingChanged)
        onSavingChanged(outcome);
}

FileWriter::Outcome FileWriter::Carry(const Path& path, Request& request) {
    Outcome outcome{.path = path, .removal = !request.content};
    try {
        if (request.content) {
            ReplaceFile(path, *request.content, request.access);
            outcome.spent = std::move(*request.content);
        } else {
            RemoveFile(path);
        }
    } catch (const FileError& error) {
        outcome.error = error.what();
        outcome.cause = error.Code();
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    return outcome;
}

} // namespace zentara::core
