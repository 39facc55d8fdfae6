brevanton_bench(transferencia_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transferencia_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
