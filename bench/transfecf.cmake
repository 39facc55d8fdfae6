brevanton_bench(transfecf_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transfecf_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
