# A running light on two sheets: sch/counter.sch, and below it in the hierarchy sch/display.sch.

# An intermediate plot file for every sheet.
scvipf '*'
