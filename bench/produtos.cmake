brevanton_bench(produtos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/produtos_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
