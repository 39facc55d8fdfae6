brevanton_bench(consultas_tabela_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/consultas_tabela_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
