brevanton_bench(estoque_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/estoque_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
