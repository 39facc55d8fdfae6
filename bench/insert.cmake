brevanton_bench(insert_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/insert_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main_nu.cpp LIBS platform_fb)
