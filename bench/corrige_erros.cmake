brevanton_bench(corrige_erros_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/corrige_erros_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
