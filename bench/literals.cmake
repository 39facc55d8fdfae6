brevanton_bench(literals_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/literals_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main_nu.cpp LIBS brevanton_common)
