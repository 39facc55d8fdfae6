brevanton_bench(pdxmigracao_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/pdxmigracao_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS pranchelo_lib)
