#include <benchmark/benchmark.h>

#include "platform/headless/headless_platform.h"
#include "platform/picture.h"

// One flip of the back buffer: shown, then cleared black for the next frame.
static void BM_Flip(benchmark::State& state) {
    qv::HeadlessPlatform p(".");
    for (auto _ : state) p.Flip(true);
}
BENCHMARK(BM_Flip);

// A full-screen picture copied to the back buffer, as the loading screen and
// the story pictures do (opaque), and as a keyed sprite of that size would.
static void BlitFullScreen(benchmark::State& state, qv::BlitMode mode) {
    qv::Picture back(qv::ScreenWidth, qv::ScreenHeight);
    qv::Picture pic(qv::ScreenWidth, qv::ScreenHeight);
    for (size_t i = 0; i < pic.pixels.size(); ++i) pic.pixels[i] = static_cast<uint16_t>(i % 7 == 0 ? 0 : i);
    const qv::SrcRect all{0, 0, qv::ScreenWidth, qv::ScreenHeight};
    for (auto _ : state) {
        qv::BltFast(back, 0, 0, &pic, all, mode);
        benchmark::DoNotOptimize(back.pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pic.pixels.size() * sizeof(uint16_t)));
}
static void BM_BlitOpaque640x480(benchmark::State& state) { BlitFullScreen(state, qv::BlitMode::Opaque); }
static void BM_BlitKeyed640x480(benchmark::State& state) { BlitFullScreen(state, qv::BlitMode::Keyed); }
BENCHMARK(BM_BlitOpaque640x480);
BENCHMARK(BM_BlitKeyed640x480);
