brevanton_bench(dmarquivos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dmarquivos_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main_nu.cpp LIBS brevanton_app)
