brevanton_bench(transfunif_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transfunif_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
