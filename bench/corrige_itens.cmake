brevanton_bench(corrige_itens_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/corrige_itens_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
