// Reading a tab page's reply: JSON text to the page's records.
//   bench_page_parse PAGE.json   (zurma_bench --parse-only --save-page PAGE.json writes one)
#include "core/JsonText.h"
#include "netlimits/JsonDepth.h"
#include "home/HomeClient.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

std::string g_page;

void readPage(benchmark::State &state, const std::function<std::optional<Json>(std::string_view)> &parse)
{
    for (auto _ : state) {
        std::optional<Json> json = parse(g_page);
        if (!json || !json->contains("body") || !HomeClient::pageFrom((*json)["body"]))
            state.SkipWithError("page not read");
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(g_page.size()));
}

// The client's reader.
void BM_PageRecords(benchmark::State &state)
{
    readPage(state, [](std::string_view text) { return jsontext::parse(text); });
}

// nlohmann's parser behind the depth check, as the client read pages before.
void BM_PageRecordsNlohmann(benchmark::State &state)
{
    readPage(state, [](std::string_view text) -> std::optional<Json> {
        if (jsondepth::nestsDeeperThan(text))
            return std::nullopt;
        Json value = Json::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded())
            return std::nullopt;
        return value;
    });
}

BENCHMARK(BM_PageRecords);
BENCHMARK(BM_PageRecordsNlohmann);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_page_parse PAGE.json\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    g_page = text.str();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
