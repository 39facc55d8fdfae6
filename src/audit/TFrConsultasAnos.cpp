// The audit query window's year-filtered anticipation pages: the DAEs of
// total and of partial anticipation, the MVAs applied in the total
// anticipations, the entry items whose origin note retained ICMS and the
// entry notes from other UFs. One page serves the five members; the table
// below tells them apart. Totals are exact decimal sums of the column values.

#include "audit/TFrConsultas.h"

#include "common/ProtegeJanela.h"
#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "reports/Triagemrelatorios.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"
#include "records/TInfServico.h"
#include "db/application/TListRelatorios.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Accented literals in this code, such as the titles and button texts, are UTF-8 bytes, so they
// are decoded here explicitly before reaching Qt.
QString S(const char* t) { return QString::fromUtf8(t); }

Tdmarquivos& Modulo() {
    // The module is a global pointer that may still be null. Throwing here gives the user a
    // readable message instead of a null dereference, so callers can use the reference without a
    // test of their own.
    if (!dmarquivos) throw Rotinasgerais::Erro(S("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

using P = TFrConsultas::PaginaAno;

// One member: its report (the first or the last of that number in the
// catalogue, and the design heading when the catalogue has none), the
// heading colour (0: none, 1: first screen colour, 2: second), the cap of
// its columns, its totals (column and caption) and its text export's name.
struct MembroAno {
    // Names the row for the reader only: Membro finds a row by its position and does not compare
    // this field.
    P qual;
    int relatorio;
    bool ultimo;
    // Shown by MostraAno when the catalogue lookup comes back empty.
    const char* titulo;
    int cor;
    int largura;
    // At most four pairs. Each pair takes the label of the same index in TotaisAno, and
    // ConstroiAnoAntecipacao builds four labels. An empty list also makes PreencheAno skip the
    // walk over the rows.
    std::vector<std::pair<const char*, const char*>> totais;
    bool voltaAoPrimeiro;  // the walk of the totals returns to the first row
    const char* arquivoTxt;
};

const std::vector<MembroAno>& Membros() {
    // Built once, on the first call, and shared by reference afterwards. The rows must stand in
    // the order of the PaginaAno values, because Membro uses the value as an index. A new member
    // needs its row at the matching position, plus a case in ConsultaDoAno, in ImprimeAnoClick and
    // in the print hook.
    static const std::vector<MembroAno> m = {
        {P::DaesTotal, 34, true, "DAES DE PAGAMENTO DE ANTECIPAÇÃO TOTAL", 1, 200,
         {{"VALOR_PRINC", "Total Valor Princ.: "}}, false, "DaesAntecipTotal.txt"},
        {P::DaesParcial, 44, true, "DAES DE PAGAMENTO DE ANTECIPAÇÃO PARCIAL", 2, 200, {{"VALOR_PRINC", "TOTAL: "}},
         false, "DaesAntecipParcial.txt"},
        {P::MvasAplicadas, 38, false, "MVAs APLICADAS NAS ANTECIPAÇÕES TOTAIS", 1, 300, {}, false,
         "MVAsAplicadasItensAntecip.txt"},
        {P::ItensRetencao, 35, false, "Itens de entrada com Icms Substituição na Nota de origem", 1, 300,
         {{"VICMSST", "total ICMS ST: "},
          {"VICMSSTRET", "total ICMS ST RET: "},
          {"VICMSSTDEST", "total ICMS ST DEST: "},
          {"VRET_ADMITIDA", "RETENÇÃO ADMITIDA: "}},
         true, "EXP_ITENS_COM_ICMSST_NOTA.txt"},
        {P::EntradasOutrasUfs, 21, false, "ENTRADAS DE OUTRAS UF's", 0, 300, {}, false,
         "NotasEntradasDeOutrasUfs.txt"},
    };
    return m;
}

// A value beyond the table makes at() throw std::out_of_range rather than read past its end.
const MembroAno& Membro(P qual) { return Membros().at(size_t(qual)); }

// A colour of the settings (red in the low byte).
QColor CorDaConfiguracao(int cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// The grid without its dataset while a print walks the rows; bound again
// afterwards, whatever happens.
class GradeDesligada {
public:
    // The source is remembered before the grid is unbound; after that the grid can no longer tell
    // which one it had. The grid must not be null and must outlive this object.
    explicit GradeDesligada(ui::DBGrid* g) : grade_(g), fonte_(g->dataSource()) { grade_->setDataSource(nullptr); }
    // Running in the destructor covers the normal end and an exception thrown by the print alike.
    ~GradeDesligada() { grade_->setDataSource(fonte_); }
    // A copy would bind the grid again when it died, perhaps while the print was still walking the
    // rows.
    GradeDesligada(const GradeDesligada&) = delete;
    GradeDesligada& operator=(const GradeDesligada&) = delete;
    // While this object lives the grid has no source, so the rows have to be reached through here.
    // Gives nullptr when the grid had no source to begin with.
    fb::Query* Dados() const { return fonte_ ? fonte_->DataSet() : nullptr; }

private:
    ui::DBGrid* grade_;
    ui::DataSource* fonte_;
};

// A double click on a label runs the action.
class DuploCliqueRotulo : public QObject {
public:
    // The watched label is passed as parent, so Qt deletes the filter together with it and nobody
    // else has to keep the pointer.
    DuploCliqueRotulo(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) acao_();
        // False lets the event go on to the label, so the filter only listens and swallows
        // nothing.
        return false;
    }

private:
    std::function<void()> acao_;
};

}  // namespace

// ---------------------------------------------------------------- building

void TFrConsultas::ConstroiAnoAntecipacao(QWidget* pagina, QHBoxLayout* topo, QHBoxLayout* botoes) {
    PainelCabecalhoAno = Cabecalho(AnoAntecipacao);
    // A child widget normally lets its parent's background show through. Without this the Window
    // colour that MostraAno puts in the palette would not be painted.
    PainelCabecalhoAno->setAutoFillBackground(true);
    PainelCabecalhoAno->installEventFilter(new DuploCliqueRotulo(
        PainelCabecalhoAno, [this] { janela::Protege([this] { CabecalhoAnoDuploClique(); }); }));
    ComboAnos = new QComboBox(pagina);
    ComboAnos->setObjectName(S("ComboBoxAnos"));
    // The fixed positions put these widgets ahead of whatever the row already holds: caption 0,
    // years 1, check box 2, totals 3 to 6.
    topo->insertWidget(0, new QLabel(S("Ano:"), pagina));
    topo->insertWidget(1, ComboAnos);
    CheckSomenteOutrasUfs = new QCheckBox(S("Somente outras UFs"), pagina);
    CheckSomenteOutrasUfs->setObjectName(S("CheckSomenteOutrasUfs"));
    CheckSomenteOutrasUfs->setChecked(true);
    topo->insertWidget(2, CheckSomenteOutrasUfs);
    for (int i = 0; i < 4; ++i) {
        TotaisAno[i] = inicial::Rotulo(pagina, S("LabelTotalAno%1").arg(i + 1));
        topo->insertWidget(3 + i, TotaisAno[i]);
    }
    // Both signals, activated and clicked, fire on user action only. MostraAno can therefore
    // choose a year in code without starting a second fill.
    connect(ComboAnos, &QComboBox::activated, this, [this] { janela::Protege([this] { PreencheAno(); }); });
    connect(CheckSomenteOutrasUfs, &QCheckBox::clicked, this, [this] { janela::Protege([this] { PreencheAno(); }); });

    // Creates a button, stores it in the member passed by reference and wires it to a method. The
    // method pointer is captured by value in the connection, since the parameter is gone by the
    // time of the click.
    auto botao = [&](QPushButton*& b, const char* nome, const char* texto, void (TFrConsultas::*acao)()) {
        b = inicial::Botao(pagina, S(nome), S(texto));
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, acao] { janela::Protege([this, acao] { (this->*acao)(); }); });
    };
    botao(BtImprimeAno, "BtImprimeAno", "IMPRIME", &TFrConsultas::ImprimeAnoClick);
    botao(BtExportaAnoTxt, "BtExportaAnoTxt", "Exporta TXT", &TFrConsultas::ExportaAnoTxt);
    botao(BtExportaAnoHtml, "BtExportaAnoHtml", "Exporta em HTML", &TFrConsultas::ExportaAnoHtml);
    botao(BtConfiguraReceitas, "BtConfiguraReceitas", "Configura cod. Receitas", &TFrConsultas::ConfiguraReceitasClick);
    botao(BtFichaProdutoAno, "BtFichaProdutoAno", "Ficha do Produto", &TFrConsultas::FichaProdutoAnoClick);
    botao(BtVerNotaAno, "BtVerNotaAno", "Ver Nota xml importada", &TFrConsultas::VerNotaAnoClick);
    // The partial DAEs keep a signature code of their own.
    const std::pair<QLineEdit**, const char*> campos[] = {{&EditAssinaturaAno, "EditAssinaturaAno"},
                                                          {&EditAssinaturaAnoParcial, "EditAssinaturaAnoParcial"}};
    for (const auto& [campo, nome] : campos) {
        auto* grupo = new QGroupBox(S(" Tipo de Assinatura "), pagina);
        // mid(4) drops the leading "Edit": EditAssinaturaAno gives GroupBoxAssinaturaAno here and
        // BtProcuraAssinaturaAno for the button.
        grupo->setObjectName(S("GroupBox") + S(nome).mid(4));
        auto* lg = new QHBoxLayout(grupo);
        *campo = new QLineEdit(S("0"), grupo);
        (*campo)->setObjectName(S(nome));
        auto* procura = inicial::Botao(grupo, S("BtProcura") + S(nome).mid(4), S("<<- Procura"));
        // The field has to remain a direct child of its group, because MostraAno shows or hides
        // the whole group through the field's parentWidget().
        lg->addWidget(*campo);
        lg->addWidget(procura);
        botoes->addWidget(grupo);
        // A plain copy of the pointer for the click handler, which runs long after the loop's own
        // variables have ended.
        QLineEdit* c = *campo;
        connect(procura, &QPushButton::clicked, this, [this, c] { janela::Protege([this, c] { ProcuraTipoAssinatura(c); }); });
    }
    // The windows and reports opened from this page go through these replaceable functions, and
    // the click handlers test them for being empty first. Building the page assigns them, so a
    // replacement has to be set after this point.
    AbreConfigEmp = [] { JanelaSobDemanda(FrConfigEmp).Executa(); };
    AbreNotaEntrada = [](int codigo) { ExecutaEditaNotaEnt(codigo); };
    AbreFichaProduto = [](const QString& codigo) { JanelaSobDemanda(FrCadProd).SelecionaCodigoProduto(codigo); };
    ImprimeAnoAntecipacao = [](PaginaAno qual, fb::Query* q, const QString& ano, int assinatura) {
        // The five report functions do not share one parameter order: the MVA report takes the
        // year before the query. Each case therefore spells out its call.
        switch (qual) {
        case P::DaesTotal: ImprimeDaesAcatadosAntTotal(q, ano, assinatura); break;
        case P::DaesParcial: ImprimeDaesAcatadosAntParcial(q, ano, assinatura); break;
        case P::MvasAplicadas: ImprimeMvasAplicadasAntTotal(ano, q, assinatura); break;
        case P::ItensRetencao: ImprimeRetidosOrigemAntTotal(q, ano, assinatura); break;
        case P::EntradasOutrasUfs: ImprimeNotasOutrasUfs(q, ano, assinatura); break;
        }
    };
}

// ---------------------------------------------------------------- filling

QString TFrConsultas::AnoEscolhido() const {
    // Entry 0 of the list stands for no chosen year, and an empty list has index -1. Both give an
    // empty string; with entry 3 current, that entry's text is returned.
    return ComboAnos->currentIndex() > 0 ? ComboAnos->currentText() : QString();
}

// Picks the query by paginaAno_, so MostraAno must have set the member before a fill. The year may
// be empty, and the check box matters to the notes from other UFs alone.
ui::DataSource* TFrConsultas::ConsultaDoAno(Tdmarquivos& m, const QString& ordem) {
    const QString ano = AnoEscolhido();
    switch (paginaAno_) {
    case P::DaesTotal: return m.DaesAntecTotalMes(ano, QString(), ordem);
    case P::DaesParcial: return m.DaesAntecParcialMes(ano, QString(), ordem);
    case P::MvasAplicadas: return m.Aud_MvaAplicadasAntecTotal(ano, ordem);
    case P::ItensRetencao: return m.AudItensComRetNaNota(false, ano, TInfFiltro(), ordem);
    case P::EntradasOutrasUfs:
        return m.Aud_EntDeOutrasUfs(servico.Estab.CNPJ, ano, CheckSomenteOutrasUfs->isChecked(), ordem);
    }
    return nullptr;
}

// The current row for the buttons that act on one record, or nullptr when there is no source, the
// query is closed or empty, or it stands past the end. Callers only have to test the pointer.
fb::Query* TFrConsultas::LinhaAno() const {
    ui::DBGrid* g = Grade(AnoAntecipacao);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) return nullptr;
    return q;
}

void TFrConsultas::PreencheAno(const QString& ordem) {
    const MembroAno& mb = Membro(paginaAno_);
    // Cleared before the fill, which may throw: a failed page then shows blank totals and not the
    // sums of the previous year or member.
    for (QLabel* t : TotaisAno) t->clear();
    Preenche(AnoAntecipacao, ordem);
    ui::DBGrid* g = Grade(AnoAntecipacao);
    Rotinasgerais::LimitaLarguraColsDBGrid(g, mb.largura);
    // Members without totals leave here, so their rows are not walked and the cursor stays where
    // the fill left it.
    if (mb.totais.empty()) return;
    std::vector<fb::Decimal> somas(mb.totais.size());
    if (fb::Query* q = g->dataSource() ? g->DataSet() : nullptr; q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next())
            for (size_t i = 0; i < mb.totais.size(); ++i) {
                const QString campo = S(mb.totais[i].first);
                fb::Decimal v;
                // A cell from which AmountOf gets no amount adds nothing. The decimals are added
                // without binary rounding: 0.10 and 0.20 make exactly 0.30.
                if (report::AmountOf(q->FieldByName(campo).value(), campo, q->RecNo(), v))
                    somas[i] = report::AddExact(somas[i], v);
            }
        // The walk ends at Eof, where LinhaAno finds no row. The retention page goes back to the
        // first row, so its product button and heading double click have a record at once; the DAE
        // pages go to the last.
        if (!q->IsEmpty()) mb.voltaAoPrimeiro ? q->First() : q->Last();
    }
    // Runs even without an open query, so the captions then appear with a zero sum.
    for (size_t i = 0; i < mb.totais.size(); ++i)
        TotaisAno[i]->setText(text::TextoParaJanela(S(mb.totais[i].second) + relatorios::FormataValorExato(somas[i])));
}

void TFrConsultas::MostraAno(PaginaAno qual, const QString& ano) {
    // Fetched before anything else, so that a missing module throws while the page still shows its
    // former state.
    Tdmarquivos& m = Modulo();
    // Has to be set before PreencheAno, which reads the member from this field and not from a
    // parameter.
    paginaAno_ = qual;
    const MembroAno& mb = Membro(qual);
    const bool dae = qual == P::DaesTotal || qual == P::DaesParcial;
    const bool retencao = qual == P::ItensRetencao, outrasUfs = qual == P::EntradasOutrasUfs;
    // Only the buttons and totals of this member.
    BtConfiguraReceitas->setVisible(dae);
    BtExportaAnoHtml->setVisible(retencao);
    BtFichaProdutoAno->setVisible(retencao);
    BtVerNotaAno->setVisible(outrasUfs);
    CheckSomenteOutrasUfs->setVisible(outrasUfs);
    BtImprimeAno->setText(outrasUfs ? S("Imprime") : S("IMPRIME"));
    BtExportaAnoTxt->setText(retencao ? S("Exporta em TXT") : S("Exporta TXT"));
    // Hides the group around the field, with its search button. One of the two groups is visible
    // at a time, the same one whose code ImprimeAnoClick reads.
    EditAssinaturaAnoParcial->parentWidget()->setVisible(qual == P::DaesParcial);
    EditAssinaturaAno->parentWidget()->setVisible(qual != P::DaesParcial);
    // The retention page shows four labels, a DAE page one, the other two pages none.
    for (size_t i = 0; i < 4; ++i) TotaisAno[i]->setVisible(i < mb.totais.size());
    // The heading: the report's title, on the member's colour.
    QString titulo = mb.ultimo ? ListaRelatorios.TituloRelatorioUltimo(mb.relatorio)
                               : ListaRelatorios.TituloRelatorio(mb.relatorio);
    if (titulo.isEmpty()) titulo = S(mb.titulo);
    Cabecalho(AnoAntecipacao)->setText(text::TextoParaJanela(titulo));
    QPalette paleta = PainelCabecalhoAno->palette();
    // Colour 0 takes the window's own background, which also wipes the colour left by a member
    // shown earlier. For the others the setting is split by bytes: 0x00FF8040 gives red 64, green
    // 128 and blue 255.
    paleta.setColor(QPalette::Window, mb.cor == 0   ? palette().color(QPalette::Window)
                                      : mb.cor == 1 ? CorDaConfiguracao(Geralbrevanton::CorTelaAntTotal)
                                                    : CorDaConfiguracao(Geralbrevanton::CorTelaAntParcial));
    PainelCabecalhoAno->setPalette(paleta);
    // The year list; the argument chosen when it is one of its years.
    m.PreencheComboAnos(ComboAnos, false);
    // A year that is not in the list leaves the selection as PreencheComboAnos set it. The search
    // starts at 1 because entry 0 is no year; " 2021 " is trimmed and matches the entry "2021".
    const QString a = ano.trimmed();
    if (!a.isEmpty())
        for (int i = 1; i < ComboAnos->count(); ++i)
            if (ComboAnos->itemText(i) == a) ComboAnos->setCurrentIndex(i);
    try {
        PreencheAno();
    } catch (...) {
        // A DAE page without revenue codes says so and stays usable through
        // "Configura cod. Receitas".
        if (!dae) throw;
        // The bare throw raises the current exception again inside Protege, so it is handled there
        // like one from a button. It is valid only because this runs within the catch block.
        janela::Protege([] { throw; });
        PageControl1->setActivePage(TabSheet(AnoAntecipacao));
    }
    Mostra();
    // Comes after Mostra has returned, since the window needs the rows until then.
    m.LiberaGrade(Grade(AnoAntecipacao));
}

// The returned text is empty whatever happens on the page; the same holds for the partial DAEs
// below.
QString TFrConsultas::ConsultaDaesAntTotal(const QString& ano) {
    MostraAno(P::DaesTotal, ano);
    return QString();
}

QString TFrConsultas::ConsultaDaesAntParcial(const QString& ano) {
    MostraAno(P::DaesParcial, ano);
    return QString();
}

void TFrConsultas::ConsultaMvasAplicadasAntTotal(const QString& ano) { MostraAno(P::MvasAplicadas, ano); }
void TFrConsultas::ConsultaItensComRetencao(const QString& ano) { MostraAno(P::ItensRetencao, ano); }
void TFrConsultas::ConsultaEntradasOutrasUfs(const QString& ano) { MostraAno(P::EntradasOutrasUfs, ano); }

// ---------------------------------------------------------------- buttons

void TFrConsultas::ImprimeAnoClick() {
    // Each member treats a missing year in its own way: the DAEs print the text of
    // StringPeriodoAnos instead, the retention items refuse, the notes from other UFs ask first,
    // and the MVAs pass the empty year on.
    ui::DBGrid* g = Grade(AnoAntecipacao);
    if (!g->dataSource()) return;
    QString ano = AnoEscolhido();
    switch (paginaAno_) {
    case P::DaesTotal:
    case P::DaesParcial:
        if (ano.isEmpty()) ano = Modulo().StringPeriodoAnos();
        break;
    case P::ItensRetencao:
        if (ano.isEmpty()) {
            ui::ShowMessage(S("selecione o ano"));
            return;
        }
        break;
    case P::EntradasOutrasUfs:
        if (ano.isEmpty() && !Rotinasgerais::Pergunta(S("Imprime todos os anos"))) {
            ui::ShowMessage(S("Então, antes, selecione o ano"));
            return;
        }
        break;
    case P::MvasAplicadas: break;
    }
    // The partial DAEs print with their own signature code.
    const QLineEdit* campo = paginaAno_ == P::DaesParcial ? EditAssinaturaAnoParcial : EditAssinaturaAno;
    // Text that is not a number counts as code 0, the field's initial value; " 2 " gives 2.
    const int assinatura = campo->text().trimmed().toInt();
    // Created after the questions above, so a cancelled print never unbinds the grid. The query
    // must come from this object, as the grid's own source is null by now.
    GradeDesligada desligada(g);
    if (ImprimeAnoAntecipacao) ImprimeAnoAntecipacao(paginaAno_, desligada.Dados(), ano, assinatura);
}

void TFrConsultas::ExportaAnoTxt() {
    ui::DBGrid* g = Grade(AnoAntecipacao);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(BtExportaAnoTxt->text(), Rotinasgerais::PastaExportaTxt(),
                                                   S(Membro(paginaAno_).arquivoTxt),
                                                   S("arquivos TXT|*.txt|todos os arquivos|*.*"));
    // An empty name means the dialog was cancelled, and nothing is written.
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

void TFrConsultas::ExportaAnoHtml() {
    ui::DBGrid* g = Grade(AnoAntecipacao);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta em HTML"), Rotinasgerais::PastaExportaHtml(),
                                                   S("EXP_ITENS_COM_ICMSST_NOTA.HTML"),
                                                   S("arquivos html|*.html;*.php|todos os arquivos|*.*"));
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaHtml(arquivo, *q, S("ITENS DE ENTRADA COM RET ICMS ST"),
                               S("ITEMS DE ENTRADA COM RETENÇÃO NA NOTA DE ORIGEM hs"));
}

void TFrConsultas::ConfiguraReceitasClick() {
    // The fill follows even when no hook is set. If it throws, the exception travels to the
    // Protege wrapper around the button's click.
    if (AbreConfigEmp) AbreConfigEmp();
    // The codes may have changed.
    PreencheAno();
}

void TFrConsultas::FichaProdutoAnoClick() {
    fb::Query* q = LinhaAno();
    if (!q || !AbreFichaProduto) return;
    const QString codigo = q->FieldByName(S("CODPRODSERV")).AsString().trimmed();
    // A row without a product code opens nothing.
    if (!codigo.isEmpty()) AbreFichaProduto(codigo);
}

void TFrConsultas::VerNotaAnoClick() {
    fb::Query* q = LinhaAno();
    if (!q || !AbreNotaEntrada) return;
    bool ok = false;
    // The rows of this page carry the note's code in CODIGO. toInt also returns 0 on failure, so
    // ok is what tells an empty or non-numeric field from a real 0.
    const int codigo = q->FieldByName(S("CODIGO")).AsString().trimmed().toInt(&ok);
    if (ok) AbreNotaEntrada(codigo);
}

void TFrConsultas::CabecalhoAnoDuploClique() {
    // The heading is shared by the five members and its filter stays installed, so the double
    // click has to be ignored on the other four.
    if (paginaAno_ != P::ItensRetencao) return;
    fb::Query* q = LinhaAno();
    if (!q || !AbreNotaEntrada) return;
    bool ok = false;
    // These rows are items, and the note they belong to is in CODIGONOTA, unlike the CODIGO read
    // by VerNotaAnoClick.
    const int codigo = q->FieldByName(S("CODIGONOTA")).AsString().trimmed().toInt(&ok);
    if (ok) AbreNotaEntrada(codigo);
}
