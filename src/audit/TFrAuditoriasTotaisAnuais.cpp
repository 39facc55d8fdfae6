// "TOTAIS ANUAIS" (TabSheet22_3): per year of the audit the partial and the
// total anticipation to collect and their sum, with a grand total, and the
// same figures as a text that can be saved. The two yearly queries are
// matched by year, never by row position: a year missing from one of them
// leaves that amount empty beside its year. Every year gets its own row, and
// every sum comes from the amounts the queries gave, never from the cells
// the user may have edited.

#include "audit/TFrAuditoriasRelatAntec.h"
#include "common/CadastroPagina.h"
#include "common/PerguntaSeAbre.h"

#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

namespace {

using bancada::Botao;
using Rotinasgerais::Erro;
using R = TFrAuditorias::RelatoriosAntec;
using Anuais = std::vector<std::pair<QString, fb::Decimal>>;

// Reads two yearly query results, merges them by year and presents them twice, as a table and as
// text in Memo10. MostraTotaisAnuais drives the work: each query is opened in its own grid and
// copied into parciais_ or totais_, JuntaPorAno merges the copies, and the table is filled before
// the text, whose second block is read back from the cells. Amounts are added as whole hundredths
// and turned into text only for display. OrigemTotaisAnuais remembers who opened the page, and
// BitBtn142Click returns there.
int64_t Centavos(const fb::Decimal& d) { return d.rescaled(-2).value; }

// The amount as plain decimal text: a decimal comma, no thousands
// separator, no trailing zeros ("1234,5", "255", "-0,05").
QString Simples(int64_t centavos) {
    // Sign and magnitude are split first: dividing -5 directly gives 0 with remainder -5, and the
    // sign would be lost from the whole part.
    const bool negativo = centavos < 0;
    const uint64_t a = negativo ? uint64_t(-centavos) : uint64_t(centavos);
    QString s = QString::number(a / 100);
    const int resto = int(a % 100);
    if (resto != 0) {
        // The remainder is padded to two digits, otherwise 5 hundredths would read as 5 tenths:
        // 123405 gives 1234 and 5, then "05", then "1234,05".
        QString dec = QStringLiteral("%1").arg(resto, 2, 10, QLatin1Char('0'));
        if (dec.endsWith(QLatin1Char('0'))) dec.chop(1);
        s += QLatin1Char(',') + dec;
    }
    return negativo ? QLatin1Char('-') + s : s;
}

// The double exists only for formatting; the sums are finished in integers before they get here,
// so no binary rounding accumulates.
QString Formatado(int64_t centavos) { return Rotinasgerais::FormataValor(double(centavos) / 100.0); }

// The table takes ownership of the new item and deletes the one that was in the cell.
void Celula(QTableWidget* g, int linha, int coluna, const QString& texto) {
    g->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

// A cell that was never written has no item at all, as happens for a year without one of its
// amounts; it reads as empty text.
QString TextoCelula(QTableWidget* g, int linha, int coluna) {
    const QTableWidgetItem* i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

// The rows of a yearly query (ANO, A_RECOLHER_ANO) in its order, each amount
// also as a line of the memo; the query is put back on its first row.
Anuais LeAnuais(ui::DataSource* ds, QPlainTextEdit* memo) {
    Anuais r;
    memo->clear();
    // Without a dataset the result is empty, and the memo was already cleared, so no lines of an
    // earlier run remain.
    fb::Query* q = ds ? ds->DataSet() : nullptr;
    if (!q) return r;
    for (q->First(); !q->IsEmpty() && !q->Eof(); q->Next()) {
        const fb::Field& valor = q->FieldByName(QStringLiteral("A_RECOLHER_ANO"));
        // A NULL amount becomes a zero that is present, so its year still shows "0"; only a year
        // with no row in the query ends up with an empty cell.
        const fb::Decimal d = valor.IsNull() ? fb::Decimal{0, -2} : valor.AsDecimal();
        r.emplace_back(q->FieldByName(QStringLiteral("ANO")).AsString(), d);
        memo->appendPlainText(text::TextoParaJanela(Formatado(Centavos(d))));
    }
    q->First();
    return r;
}

}  // namespace

// The map is keyed by the year as a number, so the rows come out in ascending order whatever the
// order of the queries. With 2010: 100,00 and 2011: 50,00 in the first list and 2011: 25,50 in the
// second, the result is 2010 with only the partial amount and 2011 with both.
std::vector<R::TotalAno> R::JuntaPorAno(const Anuais& parciais, const Anuais& totais) {
    std::map<int, TotalAno> anos;
    auto soma = [&anos](const Anuais& linhas, bool parcial) {
        for (const auto& [ano, valor] : linhas) {
            // The entry is created by whichever list names the year first; the second pass finds
            // it and fills the other amount.
            TotalAno& t = anos[ano.toInt()];
            t.ano = ano;
            std::optional<fb::Decimal>& campo = parcial ? t.parcial : t.total;
            // A year twice in one query adds up.
            campo = fb::Decimal{(campo ? Centavos(*campo) : 0) + Centavos(valor), -2};
        }
    };
    soma(parciais, true);
    soma(totais, false);
    std::vector<TotalAno> r;
    for (auto& [ano, t] : anos) r.push_back(t);
    return r;
}

// The page must already carry a QVBoxLayout, since its layout is cast without a test.
void R::ConstroiTotaisAnuais() {
    TFrAuditorias* w = janela_;
    QWidget* p = TabSheet22_3;
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    l->addWidget(new QLabel(QStringLiteral("TOTAIS ANUAIS"), p));
    auto* linha = new QHBoxLayout;
    StringGrid5 = new QTableWidget(p);
    StringGrid5->setObjectName(QStringLiteral("StringGrid5"));
    StringGrid5->horizontalHeader()->setVisible(false);
    StringGrid5->verticalHeader()->setVisible(false);
    linha->addWidget(StringGrid5, 2);
    // The grid and the memo are passed as references to the member pointers, so the lambda both
    // builds the box and stores its widgets in the members.
    auto consulta = [p](const QString& titulo, const char* grade, const char* memo, ui::DBGrid*& g, QPlainTextEdit*& m) {
        auto* caixa = new QGroupBox(titulo, p);
        auto* cl = new QVBoxLayout(caixa);
        g = new ui::DBGrid(caixa);
        g->setObjectName(QString::fromLatin1(grade));
        cl->addWidget(g, 1);
        m = new QPlainTextEdit(caixa);
        m->setObjectName(QString::fromLatin1(memo));
        m->setReadOnly(true);
        cl->addWidget(m);
        return caixa;
    };
    linha->addWidget(consulta(QStringLiteral("ANTECIPAÇÃO PARCIAL"), "DBGrid113", "Memo8", DBGrid113, Memo8), 1);
    linha->addWidget(consulta(QStringLiteral("ANTECIPAÇÃO TOTAL"), "DBGrid114", "Memo9", DBGrid114, Memo9), 1);
    l->addLayout(linha, 1);
    // Unlike the two memos above it, this one stays editable; what Button282Click saves is its
    // current text.
    Memo10 = new QPlainTextEdit(p);
    Memo10->setObjectName(QStringLiteral("Memo10"));
    l->addWidget(Memo10, 1);
    auto* botoes = new QHBoxLayout;
    Button282 = Botao(p, botoes, "Button282", QStringLiteral("Salvar em forma de texto"));
    BitBtn142 = Botao(p, botoes, "BitBtn142", QStringLiteral("&Retornar"));
    botoes->addStretch(1);
    l->addLayout(botoes);
    w->AoClicar(Button282, [this] { Button282Click(); });
    w->AoClicar(BitBtn142, [this] { BitBtn142Click(); });
    w->DefineRetornar(BitBtn142);
}

// LeAnuais walks the dataset through the grid, so it can run only after the new data source is
// set.
void R::TotaisAnuaisAntParcial() {
    dmarquivos->LiberaGrade(DBGrid113);
    DBGrid113->setDataSource(dmarquivos->ResumoAnualAntecParc(servico.Estab.INSCRICAOESTADUAL, servico.Estab.CODIGO,
                                                              QString(), QStringLiteral("1"), 1, QStringLiteral("0")));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid113, 200);
    parciais_ = LeAnuais(DBGrid113->dataSource(), Memo8);
}

// Same sequence as for the partial amounts, ending in totais_; the two copies stay apart until
// JuntaPorAno.
void R::TotaisAnuaisAntTotal() {
    dmarquivos->LiberaGrade(DBGrid114);
    DBGrid114->setDataSource(dmarquivos->ResumoAnualAntecTotal(servico.Estab.CODIGO, QString(), true));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid114, 200);
    totais_ = LeAnuais(DBGrid114->dataSource(), Memo9);
}

// origem must be 1, 2 or 3, the values BitBtn142Click knows how to return to.
void R::MostraTotaisAnuais(int origem) {
    OrigemTotaisAnuais = origem;
    parciais_.clear();
    totais_.clear();
    TotaisAnuaisAntParcial();
    TotaisAnuaisAntTotal();
    const std::vector<TotalAno> anos = JuntaPorAno(parciais_, totais_);

    // Old items have to go first: a year lacking an amount writes no cell, and the figure of an
    // earlier showing would stay there.
    StringGrid5->clear();
    StringGrid5->setColumnCount(4);
    // One row for the titles and one for the grand total: three years make five rows, titles in 0,
    // years in 1 to 3, total in 4. Without any year two rows remain.
    StringGrid5->setRowCount(int(anos.size()) + 2);
    const QStringList titulos = {QStringLiteral("ANO"), QStringLiteral("ANT. PARCIAL"), QStringLiteral("ANT. TOTAL"),
                                 QStringLiteral("TOTAL ANTECIPAÇÕES")};
    for (int c = 0; c < 4; ++c) Celula(StringGrid5, 0, c, titulos.at(c));

    QStringList texto = {QStringLiteral("DADOS DA EMPRESA:"),
                         QString(),
                         QStringLiteral("CNPJ: ") + servico.Estab.CNPJ,
                         QStringLiteral("INSC: ") + servico.Estab.INSCRICAOESTADUAL,
                         servico.Empresa.nome,
                         QString(),
                         QString(),
                         QStringLiteral("TOTAIS:"),
                         QString()};
    int64_t somaParcial = 0, somaTotal = 0;
    for (size_t i = 0; i < anos.size(); ++i) {
        const TotalAno& a = anos[i];
        const int linha = int(i) + 1;
        // Starts at zero for each year, so a year present in only one query gets that single
        // amount as its total.
        int64_t doAno = 0;
        Celula(StringGrid5, linha, 0, a.ano);
        if (a.parcial) {
            Celula(StringGrid5, linha, 1, Simples(Centavos(*a.parcial)));
            somaParcial += Centavos(*a.parcial);
            doAno += Centavos(*a.parcial);
        }
        if (a.total) {
            Celula(StringGrid5, linha, 2, Simples(Centavos(*a.total)));
            somaTotal += Centavos(*a.total);
            doAno += Centavos(*a.total);
        }
        Celula(StringGrid5, linha, 3, Formatado(doAno));
        texto << a.ano + QStringLiteral(":  ") + Formatado(doAno);
    }
    // The first cell of the total row is left without text; only the three sums are written.
    const int ultima = StringGrid5->rowCount() - 1;
    Celula(StringGrid5, ultima, 1, Formatado(somaParcial));
    Celula(StringGrid5, ultima, 2, Formatado(somaTotal));
    Celula(StringGrid5, ultima, 3, Formatado(somaParcial + somaTotal));

    texto << QString() << QString() << QStringLiteral("TOTAIS POR TIPO DE ANTECIPAÇÃO:") << QString();
    const QChar tab(QLatin1Char('\t'));
    // Skips the title row and the total row. A missing amount still yields its tab, so the columns
    // of the text keep their places.
    for (int linha = 1; linha < ultima; ++linha)
        texto << TextoCelula(StringGrid5, linha, 0) + tab + TextoCelula(StringGrid5, linha, 1) + tab +
                     TextoCelula(StringGrid5, linha, 2) + tab + TextoCelula(StringGrid5, linha, 3);
    texto << QStringLiteral("Tot.:") + tab + Formatado(somaParcial) + tab + Formatado(somaTotal) + tab +
                 Formatado(somaParcial + somaTotal);
    ui::PoeTextoEditavel(Memo10, texto.join(QLatin1Char('\n')));
    // The text the program writes is no typing to ask for.
    registros::MarcaPreenchido(Memo10);

    janela_->PageControl1->setActivePage(janela_->TabSheet22);
    PageControlTab22->setActivePage(TabSheet22_3);
}

void R::Button282Click() {
    // A memo whose text is not whole is refused before the dialog opens, so no file is written
    // from a cut text.
    if (!ui::TextoInteiro(Memo10)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    ui::FileDialog& d = dmarquivos->SaveDialog1;
    if (!d.Execute()) return;
    Rotinasgerais::GravaLinhasTexto(d.FileName, Memo10->toPlainText().split(QLatin1Char('\n')));
    // Marked only after the writing, so that if the writing raises, the text still counts as
    // unsaved.
    registros::MarcaPreenchido(Memo10);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("dados salvos. Quer vê-lo"), d.FileName);
}

void R::BitBtn142Click() {
    // Both queries are released before the destination is chosen, so this is done even when the
    // origin is not recognised and the error is raised.
    dmarquivos->LiberaGrade(DBGrid113);
    dmarquivos->LiberaGrade(DBGrid114);
    switch (OrigemTotaisAnuais) {
    case 1: janela_->MostraPaginaPrincipal(); break;
    case 2: MostraSubPagina(TabSheet22_1); break;
    case 3: MostraSubPagina(TabSheet22_2); break;
    default: throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn142Click: quem chamou?"));
    }
}
