brevanton_bench(notas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/notas_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main_nu.cpp LIBS brevanton_app)
