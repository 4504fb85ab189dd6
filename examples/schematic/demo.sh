# A running light on two sheets: sch/counter.sch, and below it in the hierarchy sch/display.sch.

# An intermediate plot file for every sheet.
scvipf '*'

# Both sheets on a pen plotter and on film; then turned, so that each fits the paper, on a printer.
mkdir -p plots
plotscv '*' /Oplots /TP hpgl /TG gerberx /DSVPLOT.DEF /Cn /Z100
plotscv '*' /Oplots /TD escp2 /Cy /Z100

# The symbols of both sheets in one library: as compiled records, and as text.
mkdir -p lib
svcomp '*' symbols
tolvar '*' symtext

# vdx writes into the sheets, so it gets copies. It follows the hierarchy from the top sheet down.
mkdir -p netlist/sch
cp SCAVO.SET netlist/
cp sch/*.sch netlist/sch/
(cd netlist && vdx -v counter)
