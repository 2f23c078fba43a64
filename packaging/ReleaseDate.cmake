# The release date, KESTRAVA_RELEASE_DATE (YYYY-MM-DD), in the forms the
# build needs: KESTRAVA_CHANGELOG_DATE for the Debian changelog
# ("Sat, 12 Dec 2026 12:00:00 +0000") and KESTRAVA_RELEASE_EPOCH, noon of that
# day in seconds since 1970, the SOURCE_DATE_EPOCH of the manual pages (their
# date is the release's, whenever they are built).
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${KESTRAVA_RELEASE_DATE}")
if(NOT matched)
    message(FATAL_ERROR "KESTRAVA_RELEASE_DATE must be YYYY-MM-DD, not '${KESTRAVA_RELEASE_DATE}'")
endif()
math(EXPR kestrava_year "${CMAKE_MATCH_1}")
math(EXPR kestrava_month "${CMAKE_MATCH_2}")
math(EXPR kestrava_day "${CMAKE_MATCH_3}")

# Days since 1970-01-01 (Howard Hinnant's days_from_civil, years from 1970 on).
if(kestrava_month LESS_EQUAL 2)
    math(EXPR y "${kestrava_year} - 1")
    math(EXPR shifted "${kestrava_month} + 9")
else()
    set(y ${kestrava_year})
    math(EXPR shifted "${kestrava_month} - 3")
endif()
math(EXPR era "${y} / 400")
math(EXPR yoe "${y} - ${era} * 400")
math(EXPR doy "(153 * ${shifted} + 2) / 5 + ${kestrava_day} - 1")
math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
math(EXPR days "${era} * 146097 + ${doe} - 719468")
math(EXPR KESTRAVA_RELEASE_EPOCH "${days} * 86400 + 43200")

# 1970-01-01 was a Thursday.
math(EXPR weekday "(${days} + 4) % 7")
set(names Sun Mon Tue Wed Thu Fri Sat)
list(GET names ${weekday} day_name)
set(names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR index "${kestrava_month} - 1")
list(GET names ${index} month_name)
set(KESTRAVA_CHANGELOG_DATE "${day_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 12:00:00 +0000")
