// Several displays drawing at once, each on its own thread and surface, in rounds: a round lets
// every display draw kFramesPerRound frames and ends when all have drawn them. Benchmark thread
// only; the displays are made and used on their own threads.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace bench_support {

// `Display` is made from its index on its thread and draws a frame at each Frame().
template <typename Display>
class DisplayRounds {
  public:
    static constexpr int kFramesPerRound = 10;

    explicit DisplayRounds(int displays) : start_(displays + 1), done_(displays + 1) {
        for (int index = 0; index < displays; ++index) {
            workers_.emplace_back([this, index] { Run(index); });
        }
    }
    ~DisplayRounds() {
        stop_ = true;
        start_.arrive_and_wait();
        for (std::thread& worker : workers_) worker.join();
    }
    DisplayRounds(const DisplayRounds&) = delete;
    DisplayRounds& operator=(const DisplayRounds&) = delete;

    void Round() {
        start_.arrive_and_wait();
        done_.arrive_and_wait();
    }

    // One round untimed, then one timed round per iteration: the time of one frame of one
    // display while all draw (use with UseManualTime).
    void Measure(benchmark::State& state) {
        Round();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Round();
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(elapsed.count() / kFramesPerRound);
        }
    }

  private:
    void Run(int index) {
        Display display(index);
        for (;;) {
            start_.arrive_and_wait();
            if (stop_) return;
            for (int f = 0; f < kFramesPerRound; ++f) display.Frame();
            done_.arrive_and_wait();
        }
    }

    std::barrier<> start_;
    std::barrier<> done_;
    std::atomic<bool> stop_{false};  // written by the benchmark thread, read by the workers
    std::vector<std::thread> workers_;
};

}  // namespace bench_support
