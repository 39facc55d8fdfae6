brevanton_bench(vorn_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/vorn_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
