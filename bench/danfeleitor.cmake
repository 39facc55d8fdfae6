brevanton_bench(danfeleitor_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/danfeleitor_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS lumarquete)
