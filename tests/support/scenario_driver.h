#pragma once
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/title_harness.h"

namespace veskora::testing {

// A headless run played one line at a time by the test, which reads each line's answer before
// it writes the next: a road reads what the game draws (`print`, `tree`, the texts) and chooses
// its clicks from it, as a player does. The runner plays on a thread of its own, which waits
// for each line; the two never run at once, so the answer is read while the runner waits.
class Driver {
public:
    Driver(const TempDir& dir, uint64_t seed, std::string ending, GameHooks hooks = gameHooks())
        : seed_(seed), ending_(std::move(ending)), here_(dir), feed_([this] { return nextLine(); }), in_(&feed_) {
        LaunchOptions opts = options(dir, {});
        opts.seed = seed;
        runner_ = std::thread([this, opts, hooks] {
            const int status = runHeadless(opts, hooks, in_, out_, err_);
            std::lock_guard lock(m_);
            status_ = status;
            ended_ = true;
            cv_.notify_all();
        });
    }
    ~Driver() { finish(); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Plays one line; its answer, the text it printed.
    std::string send(const std::string& line) {
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return waiting_ || ended_; });
        if (ended_) {
            if (status_ == 0 && !late_++) ADD_FAILURE() << "the run had ended before '" << line << "': " << where();
            return {};
        }
        sent_.push_back(line);
        const size_t from = out_.view().size();
        queued_ = line;
        cv_.notify_all();
        cv_.wait(lock, [&] { return (waiting_ && !queued_) || ended_; });
        std::string answer(out_.view().substr(from));
        if (ended_ && status_ != 0) ADD_FAILURE() << "the runner stopped: " << err_.str() << where();
        return answer;
    }
    // Plays each line of a script in turn.
    void play(const std::string& script) {
        for (const std::string& line : linesOf(script)) send(line);
    }

    // The state snapshot, read by the driver (left out of the result).
    nlohmann::json look() {
        const std::string answer = read("state");
        last_ = answer.empty() ? nlohmann::json() : nlohmann::json::parse(answer);
        return last_;
    }
    void click(const std::string& target) { send("click " + target); }
    void frames(int n) { send("frames " + std::to_string(n)); }
    // `until` on the state's dotted path: false (and the failure reported) when it never came.
    bool until(const std::string& path, const std::string& value) {
        send("until " + path + " " + value);
        return !ended();
    }

    // A line the driver plays to read the game: its answer is left out of the result.
    std::string read(const std::string& line) {
        const size_t from = out_.view().size();
        std::string answer = send(line);
        reads_.push_back({from, from + answer.size()});
        return answer;
    }

    // The frame a clip shows, as `print` tells it; -1 for an object that is no clip.
    int frameOf(const std::string& path) {
        const std::string line = read("print " + path);
        const size_t at = line.find(" frame=");
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + 7));
    }
    // The label of the frame a clip shows, as `print` tells it.
    std::string labelOf(const std::string& path) {
        const std::string line = read("print " + path);
        const size_t at = line.find(" label=\"");
        if (at == std::string::npos) return {};
        return nlohmann::json::parse(line.substr(at + 7, line.find('"', at + 8) + 1 - (at + 7))).get<std::string>();
    }
    // The text a text field shows, as `print` tells it.
    std::string textOf(const std::string& path) {
        const std::string line = read("print " + path);
        const size_t at = line.find(" text=\"");
        if (at == std::string::npos) return {};
        return nlohmann::json::parse(line.substr(at + 6)).get<std::string>();
    }
    // The display list below `path`, one object a line.
    std::vector<std::string> tree(const std::string& path) {
        std::vector<std::string> lines;
        std::istringstream answer(read("tree " + path));
        for (std::string line; std::getline(answer, line);) lines.push_back(line);
        return lines;
    }

    // Plays a story event to its end by clicks: the text box while it waits for one, at each
    // choice the next of `picks` (the first option once they are spent). False when it never ended.
    bool playStory(std::deque<int> picks = {}, int most = 400) {
        for (int k = 0; k < most; ++k) {
            const nlohmann::json now = look();
            if (now.is_null()) return false;
            if (now["story"]["event"] == -1 && now["movie"].is_null()) return true;
            if (now["story"]["event"] != -1 && now["movie"].is_null()) notePicture();
            std::optional<size_t> choice;
            for (size_t c = 0; c < now["choices"].size() && !choice; ++c)
                if (now["choices"][c].is_string() && !now["choices"][c].get<std::string>().empty()) choice = c;
            if (choice) {
                const int pick = picks.empty() ? int(*choice) + 1 : picks.front();
                if (!picks.empty()) picks.pop_front();
                click("s" + std::to_string(pick));
            } else {
                click("602 440");
            }
            send("wait 1500");
        }
        ADD_FAILURE() << "the story never ended: " << where();
        return false;
    }

    // The parts of the story's pictures seen while playing stories, by name, as a player notes
    // what a scene showed (a code drawn in a picture is a part named after its digits).
    const std::set<std::string>& pictureParts() const { return pictureParts_; }

    // What a failing scenario names: the ending, the seed, the step and the last state read.
    void step(std::string name) { step_ = std::move(name); }
    std::string where() const {
        std::ostringstream w;
        w << "\n  ending " << ending_ << ", seed " << seed_ << ", step '" << step_ << "', line " << sent_.size();
        if (!sent_.empty()) w << " ('" << sent_.back() << "')";
        if (!last_.is_null())
            w << "\n  state: place " << last_["place"].dump() << " story " << last_["story"].dump() << " line "
              << last_["line"].dump() << " message " << last_["message"].dump();
        return w.str();
    }
    uint64_t seed() const { return seed_; }

    // Ends the script; the runner's exit status.
    int finish() {
        {
            std::lock_guard lock(m_);
            closing_ = true;
            cv_.notify_all();
        }
        if (runner_.joinable()) runner_.join();
        return status_;
    }
    bool ended() {
        std::lock_guard lock(m_);
        return ended_;
    }
    std::string err() const { return err_.str(); }

    // Everything the run printed but the driver's own reads, sorted as a script's run is;
    // after finish().
    RunResult result() const {
        std::string kept;
        const std::string_view all = out_.view();
        size_t at = 0;
        for (const auto& [from, to] : reads_) {
            kept.append(all.substr(at, from - at));
            at = to;
        }
        kept.append(all.substr(at));
        RunResult run;
        run.status = status_;
        run.err = err_.str();
        readOutput(run, kept);
        return run;
    }

private:
    static constexpr const char* kPicture = "jq.pic";  // the picture of the story's panel, while one plays
    void notePicture() {
        if (frameOf(kPicture) <= 1) return;  // frame 1 shows no picture
        for (const std::string& line : tree(kPicture)) {
            const size_t at = line.find("name=");
            if (at != std::string::npos) pictureParts_.insert(line.substr(at + 5, line.find(' ', at) - at - 5));
        }
    }
    // On the runner's thread: waits for the test's next line, or the end.
    std::optional<std::string> nextLine() {
        std::unique_lock lock(m_);
        waiting_ = true;
        cv_.notify_all();
        cv_.wait(lock, [&] { return queued_.has_value() || closing_; });
        waiting_ = false;
        std::optional<std::string> line = std::move(queued_);
        queued_.reset();
        return line;
    }

    uint64_t seed_;
    std::string ending_, step_;
    InDataDir here_;
    LineFeed feed_;
    std::istream in_;
    std::ostringstream out_, err_;
    std::mutex m_;
    std::condition_variable cv_;
    std::optional<std::string> queued_;
    bool waiting_ = false, closing_ = false, ended_ = false;
    int status_ = 0, late_ = 0;
    std::vector<std::string> sent_;
    std::vector<std::pair<size_t, size_t>> reads_;
    nlohmann::json last_;
    std::set<std::string> pictureParts_;
    std::thread runner_;
};

}  // namespace veskora::testing
