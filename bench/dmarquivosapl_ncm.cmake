brevanton_bench(dmarquivosapl_ncm_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dmarquivosapl_ncm_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
