brevanton_bench(devolveunif_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/devolveunif_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
