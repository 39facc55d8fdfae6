brevanton_bench(dmarquivosapl_mva_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dmarquivosapl_mva_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
