brevanton_bench(danfe_retrato_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/danfe_retrato_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS lumarquete)
