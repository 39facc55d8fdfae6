brevanton_bench(indicacao_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/indicacao_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
