brevanton_bench(aguarde_linhas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/aguarde_linhas_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_common)
