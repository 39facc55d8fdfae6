brevanton_bench(dmarquivosapl_pareceres_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dmarquivosapl_pareceres_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
