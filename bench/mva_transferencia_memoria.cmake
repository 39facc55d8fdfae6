brevanton_bench(mva_transferencia_memoria_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/mva_transferencia_memoria_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
