brevanton_bench(creditopresumido_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/creditopresumido_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
