brevanton_bench(xmlstore_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlstore_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
