brevanton_bench(gather_pequenos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gather_pequenos_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS sorvanela_lib)
