// Calendar dates: the cost of making a date, of a day's step and of writing a date for the screen.
#include <benchmark/benchmark.h>

#include "data/DateTime.h"

static void BM_MakeDate(benchmark::State& state)
{
    for (auto _ : state) {
        TDateTime date;
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_MakeDate);

static void BM_AddOneDay(benchmark::State& state)
{
    TDateTime date;
    date.Set_DateSerial(2008, 6, 1);
    for (auto _ : state) {
        date = TDateTime::Add("D", 1, date);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddOneDay);

static void BM_FormatDate(benchmark::State& state)
{
    TDateTime date;
    date.Set_DateSerial(2008, 6, 1);
    for (auto _ : state) benchmark::DoNotOptimize(date.mGet_String("DDD DD MMM YYYY"));
}
BENCHMARK(BM_FormatDate);

BENCHMARK_MAIN();
