brevanton_bench(tabela_importa_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tabela_importa_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS pranchelo_lib)
