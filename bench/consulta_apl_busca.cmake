brevanton_bench(consulta_apl_busca_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/consulta_apl_busca_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
