brevanton_bench(dmarquivosapl_pastas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dmarquivosapl_pastas_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
