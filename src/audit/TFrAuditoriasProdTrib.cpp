// Taxation in force at the entry of the items (anticipation tab).

#include "audit/TFrAuditoriasProdTrib.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "audit/PaginasBancada.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "registers/TFrCadProdComum.h"
#include "fb/Query.h"
#include "registers/Triagemcadastrosemp.h"
#include "mva/TFrCadMva.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

using bancada::Botao;
using Rotinasgerais::Erro;

const QString kTitulo = QStringLiteral("Tributação na vigência da data de entrada do ítem da nota de entrada");
const QString kSelecione = QStringLiteral("ENTÃO SELECIONE OS REGISTROS A SEREM ALTERADOS");

// Runs a handler's body and rethrows whatever derives from std::exception as Erro, with the
// handler's name in front and the first message after a blank line. The prefix is used as given,
// so a colon after the name shows up only where the caller writes one. Exceptions of other types
// pass through unchanged.
void ComPrefixo(const QString& prefixo, const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::") + prefixo + QStringLiteral("\n\n") +
                   QString::fromUtf8(e.what()));
    }
}

// A typed percentage read strictly: required, a number from 0 to 100.
QString Percentual(const QString& campo, const QString& texto) {
    if (texto.trimmed().isEmpty())
        throw Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + texto + QLatin1Char('\''));
    // The number comes back as SQL text because Altera joins it straight into the SET clause. The
    // typed text can't serve as it is: the reduction box starts with "25,23", and a comma there
    // would end the assignment after 25.
    return cadprod::NumeroSql(campo, texto, cadprod::Faixa::Percentual);
}

// The selected rows' codes, blanks (items without a taxation row) left out.
QStringList Codigos(ui::DBGrid* grade) {
    // An empty list can mean that no row is selected or that the selected rows have no code.
    // Button99Click and Altera both test for it before going on.
    QStringList lista;
    if (!bancada::TemLinha(grade) || grade->SelectedRows().isEmpty()) return lista;
    Rotinasfirebird::MontaFiltroLinhasGrid(grade, QStringLiteral("CODIGO"), lista);
    // remove_if moves the kept codes to the front in their order and erase cuts off the tail:
    // {"12", "", "15"} becomes {"12", "15"}.
    lista.erase(std::remove_if(lista.begin(), lista.end(), [](const QString& c) { return c.trimmed().isEmpty(); }),
                lista.end());
    return lista;
}

// An invalid time gives an empty string, so a clock text that can't be parsed leaves a gap in the
// message instead of failing.
QString Hora(const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); }

}  // namespace

// Builds the page once, as the last one of PageControlTab13, with two sub-pages inside it. The
// handlers move between them by index, 0 for the list of all rows and 1 for the picked rows, so
// the order of creation here must stay in step with the setActivePageIndex calls.
TFrAuditorias::ProdTrib::ProdTrib(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    TFrAuditorias* w = janela_;
    QWidget* pagina = bancada::Pagina(w->PageControlTab13, QStringLiteral("TabSheet13_16"), w->PageControlTab13->count());
    Paginas = new ui::PageControl(pagina);
    Paginas->setObjectName(QStringLiteral("PageControlTab13_16"));
    // The cast isn't checked at run time: it relies on bancada::Pagina giving the page a
    // QVBoxLayout, as do the casts for p1 and p2 below.
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(Paginas, 1);
    QWidget* p1 = bancada::Pagina(Paginas, QStringLiteral("TabSheet13_16_1"), 0);
    QWidget* p2 = bancada::Pagina(Paginas, QStringLiteral("TabSheet13_16_2"), 1);
    Rotinasgerais::EscondeAbas(Paginas);

    auto* l1 = static_cast<QVBoxLayout*>(p1->layout());
    l1->addWidget(new QLabel(kTitulo, p1));
    auto* b1 = new QHBoxLayout;
    QPushButton* ret1 = Botao(p1, b1, "BitBtn65", QStringLiteral("&Retornar"));
    QPushButton* b61 = Botao(p1, b1, "Button61", QStringLiteral("Ficha do Produto"));
    QPushButton* b99 = Botao(p1, b1, "Button99", QStringLiteral("Altera trib. produto"));
    QPushButton* b111 = Botao(p1, b1, "Button111", QStringLiteral("Reabre esta consulta"));
    CheckBoxReabre = new QCheckBox(QStringLiteral("Reabre a consulta após alteração"), p1);
    CheckBoxReabre->setObjectName(QStringLiteral("CheckBoxReabreProdTrib"));
    b1->addWidget(CheckBoxReabre);
    b1->addStretch(1);
    l1->addLayout(b1);
    DBGrid68 = new ui::DBGrid(p1);
    DBGrid68->setObjectName(QStringLiteral("DBGrid68"));
    DBGrid68->setMultiSelect(true);
    l1->addWidget(DBGrid68, 1);

    auto* l2 = static_cast<QVBoxLayout*>(p2->layout());
    l2->addWidget(new QLabel(kTitulo, p2));
    auto* b2 = new QHBoxLayout;
    QPushButton* ret2 = Botao(p2, b2, "BitBtn66", QStringLiteral("&Retornar"));
    QPushButton* b100 = Botao(p2, b2, "Button100", QStringLiteral("Ficha do Produto"));
    // Makes one titled box with an "ALTERA" button and returns the button for connecting. With
    // edit given, the box also gets a labelled field, and the pointer to it is stored through
    // edit, which is how EditAliquota and EditReducao are set. With edit null, the name, the
    // initial text and the label are ignored.
    auto grupo = [&](const QString& titulo, const char* nomeEdit, const QString& inicial, const QString& rotulo,
                     QLineEdit** edit, const char* nomeBotao) {
        auto* g = new QGroupBox(titulo, p2);
        auto* gl = new QHBoxLayout(g);
        if (edit) {
            *edit = new QLineEdit(inicial, g);
            (*edit)->setObjectName(QLatin1String(nomeEdit));
            auto* r = new QLabel(rotulo, g);
            r->setBuddy(*edit);
            gl->addWidget(r);
            gl->addWidget(*edit);
        }
        QPushButton* b = Botao(g, gl, nomeBotao, QStringLiteral("ALTERA"));
        b2->addWidget(g);
        return b;
    };
    QPushButton* b101 = grupo(QStringLiteral(" ALTERA ALÍQUOTA "), "EditAliquotaProdTrib", QStringLiteral("17"),
                              QStringLiteral("alíquota"), &EditAliquota, "Button101");
    QPushButton* b102 = grupo(QStringLiteral(" ALTERA REDUÇÃO BC  "), "EditReducaoProdTrib", QStringLiteral("25,23"),
                              QStringLiteral("redução"), &EditReducao, "Button102");
    // No field here: the value comes from the picker that Button103Click opens.
    QPushButton* b103 = grupo(QStringLiteral(" ALTERA COD. MVA "), nullptr, QString(), QString(), nullptr, "Button103");
    QPushButton* b104 = Botao(p2, b2, "Button104", QStringLiteral("Exclui ítem da seleção"));
    b2->addStretch(1);
    l2->addLayout(b2);
    DBGrid69 = new ui::DBGrid(p2);
    DBGrid69->setObjectName(QStringLiteral("DBGrid69"));
    DBGrid69->setMultiSelect(true);
    l2->addWidget(DBGrid69, 1);

    FichaProduto = [](const QString& codigo) { return JanelaSobDemanda(FrCadProd).SelecionaCodigoProduto(codigo); };
    // The leading :: is needed, because the member of the same name would otherwise hide the free
    // function.
    SelecionaMvaItem = [] { return ::SelecionaMvaItem(); };

    // A title click orders the list and keeps where "&Retornar" leads.
    connect(DBGrid68, &ui::DBGrid::titleClicked, w, [this, w](int c) {
        w->Protege([this, c] { AbreItensProdTrib(DBGrid68->Column(c).FieldName(), OrigemItensProdTrib); });
    });
    // The order passed is empty, so reopening drops an order chosen by a title click. The origin
    // is passed back unchanged, which keeps the way back.
    w->AoClicar(b111, [this] { ReAbreItensProdTrib(QString(), OrigemItensProdTrib); });
    w->AoClicar(b61, [this] {
        const QString produto = bancada::TextoAtual(DBGrid68, QStringLiteral("CODPRODSERV"));
        if (produto.isEmpty()) return;
        // The list is reloaded only when the sheet reports a change and the box is ticked. On the
        // second sub-page a reported change reloads the rows whatever the box says.
        if (FichaProduto(produto) != 0 && CheckBoxReabre->isChecked()) ReAbreItensProdTrib(QString(), OrigemItensProdTrib);
    });
    w->AoClicar(b100, [this] {
        const QString produto = bancada::TextoAtual(DBGrid69, QStringLiteral("CODPRODSERV"));
        if (produto.isEmpty()) return;
        if (FichaProduto(produto) != 0) AbreProdTribSelecionados(CodigosProdTribSelec, QString());
    });
    w->AoClicar(ret1, [this] { BitBtn65Click(); });
    w->AoClicar(ret2, [this] { BitBtn66Click(); });
    w->AoClicar(b99, [this] { Button99Click(); });
    w->AoClicar(b101, [this] { Button101Click(); });
    w->AoClicar(b102, [this] { Button102Click(); });
    w->AoClicar(b103, [this] { Button103Click(); });
    w->AoClicar(b104, [this] { Button104Click(); });
    w->DefineRetornar(ret1);
    w->DefineRetornar(ret2);
}

// Loads the first grid, shows start, end and elapsed time, then brings the page to the front at
// all three levels of tabs. The origin is stored for BitBtn65Click, which reads it to choose where
// to return.
void TFrAuditorias::ProdTrib::AbreItensProdTrib(const QString& ordem, int origem) {
    const QTime inicio = QTime::fromString(Rotinasgerais::HoraAtualTexto(), QStringLiteral("hh:mm:ss"));
    OrigemItensProdTrib = origem;
    dmarquivos->LiberaGrade(DBGrid68);
    DBGrid68->setDataSource(dmarquivos->Aud_ItensProdTrib(ordem));
    const QTime fim = QTime::fromString(Rotinasgerais::HoraAtualTexto(), QStringLiteral("hh:mm:ss"));
    // Works in whole seconds: 10:00:58 to 10:01:03 gives 00:00:05. A run past midnight also comes
    // out right, because addSecs wraps: from 23:59:58 to 00:00:03 secsTo gives -86395, and
    // midnight minus that many seconds is 00:00:05.
    const QTime decorrido = QTime(0, 0).addSecs(inicio.isValid() && fim.isValid() ? inicio.secsTo(fim) : 0);
    ui::ShowMessage(Hora(inicio) + QStringLiteral(" / ") + Hora(fim) + QStringLiteral(" / ") + Hora(decorrido));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid68, 300);
    janela_->PageControl1->setActivePage(janela_->TabSheet13);
    janela_->PageControlTab13->setActivePage(janela_->PageControlTab13->pageByName(QStringLiteral("TabSheet13_16")));
    Paginas->setActivePageIndex(0);
}

void TFrAuditorias::ProdTrib::ReAbreItensProdTrib(const QString& ordem, int origem) {
    try {
        // Must be read before the reload, which replaces the grid's data source and with it the
        // current row.
        const QString codigo = bancada::TextoAtual(DBGrid68, QStringLiteral("CODIGO"));
        AbreItensProdTrib(ordem, origem);
        // An item without a taxation row has no code to look for, so the search is skipped. The
        // result of Locate isn't tested: a row that is no longer in the list raises no error.
        if (!codigo.isEmpty()) DBGrid68->DataSet()->Locate(QStringLiteral("CODIGO"), codigo.toLongLong());
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::ReAbreItensProdTrib\n\n") + QString::fromUtf8(e.what()));
    }
}

// Reloads the second grid. The grid is released first in both cases, so an empty selection also
// leaves no old rows behind it.
void TFrAuditorias::ProdTrib::AbreProdTribSelecionados(const QString& codigos, const QString& ordem) {
    dmarquivos->LiberaGrade(DBGrid69);
    // With no code left there is nothing to list: back to the first sub-page.
    if (codigos.trimmed().isEmpty()) {
        Paginas->setActivePageIndex(0);
        ui::ShowMessage(QStringLiteral("nenhum registro de tributação na seleção"));
        return;
    }
    DBGrid69->setDataSource(dmarquivos->AbreProdTribSelec(codigos, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid69, 250);
    Paginas->setActivePageIndex(1);
}

void TFrAuditorias::ProdTrib::Button99Click() {
    ComPrefixo(QStringLiteral("Button99Click:"), [this] {
        if (!bancada::TemLinha(DBGrid68) || DBGrid68->SelectedRows().isEmpty()) {
            ui::ShowMessage(QStringLiteral("selecione uma ou mais linha abaixo, usando <ctrl)+<seta ...>"));
            return;
        }
        // The selection is kept in two forms that must always change together: the list, which
        // Altera uses as keys and Button104Click edits, and the joined text, which reopens the
        // page. Both are set only after the empty check, so a failed attempt leaves the earlier
        // selection in place.
        const QStringList lista = Codigos(DBGrid68);
        const QString codigos = Rotinasfirebird::JuntaListaVirgula(lista);
        // Reached when rows are selected but none of them has a code, as with items that have no
        // taxation row.
        if (codigos.isEmpty()) throw Erro(QStringLiteral("nao foi ABAB::Monta..."));
        ListaProdTribSelec = lista;
        CodigosProdTribSelec = codigos;
        AbreProdTribSelecionados(CodigosProdTribSelec, QString());
    });
}

void TFrAuditorias::ProdTrib::Altera(const QString& atribuicao, const QString& perguntaTodos,
                                     const QString& perguntaSelecao) {
    // Takes the rows marked in the second grid at this moment, not the ones picked on the first
    // sub-page.
    QStringList chaves = Codigos(DBGrid69);
    if (chaves.isEmpty()) {
        if (!Rotinasgerais::Pergunta(perguntaTodos)) {
            ui::ShowMessage(kSelecione);
            return;
        }
        // "All" means the codes kept by Button99Click, less those taken out by Button104Click.
        chaves = ListaProdTribSelec;
    } else if (!perguntaSelecao.isEmpty() && !Rotinasgerais::Pergunta(perguntaSelecao)) {
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    // The key list stays a marker in the command, and the keys go separately to the helper that
    // applies them. The assignment is plain SQL text, so callers must pass only values they have
    // already checked.
    const QString comando = QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPRODTRIB + QStringLiteral("\nSET ") +
                            atribuicao + QStringLiteral("\nWHERE CODIGO IN ( ") + Rotinasfirebird::MarcaChaves +
                            QStringLiteral(" )");
    dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
    // Reloads the whole kept selection, even when only some rows were changed, so the new values
    // show beside the others. An exception in the update skips this step.
    AbreProdTribSelecionados(CodigosProdTribSelec, QString());
}

void TFrAuditorias::ProdTrib::Button101Click() {
    ComPrefixo(QStringLiteral("Button101Click"), [this] {
        // The field is checked before Altera asks anything, so a bad value ends in an error with
        // no question shown.
        const QString valor = Percentual(QStringLiteral("ALÍQUOTA"), EditAliquota->text());
        // The empty last argument means that marked rows are updated without a question; only the
        // change to all rows is confirmed.
        Altera(QStringLiteral("ALIQUOTA = ") + valor, QStringLiteral("altera todos os registros abaixo"), QString());
    });
}

void TFrAuditorias::ProdTrib::Button102Click() {
    ComPrefixo(QStringLiteral("Button102Click"), [this] {
        const QString valor = Percentual(QStringLiteral("REDUÇÃO BC"), EditReducao->text());
        Altera(QStringLiteral("RED_BC = ") + valor, QStringLiteral("altera a REDUCAO_BC de TODOS os registros abaixo"),
               QStringLiteral("altera REDUCAO_BC SOMENTE dos registros abaixo selecionados"));
    });
}

void TFrAuditorias::ProdTrib::Button103Click() {
    ComPrefixo(QStringLiteral("Button103Click"), [this] {
        const TInfMva mva = SelecionaMvaItem();
        QString atribuicao;
        if (mva.Vazio()) {
            // Leaving the picker without a choice is also the way to clear the code. It takes a
            // yes here and another in Altera, and a no at either one changes nothing.
            if (!Rotinasgerais::Pergunta(QStringLiteral("apaga os COD_MVA "))) return;
            atribuicao = QStringLiteral("COD_MVA = NULL");
        } else {
            // The code stored must name a sub-item of the MVA register.
            const QString codigo = mva.SubItem.ok ? QString::number(mva.SubItem.CODIGO) : mva.Item.CODIGO.trimmed();
            bool inteiro = false;
            codigo.toLongLong(&inteiro);
            // The text must be a whole number before the register is asked. A code such as "12.3"
            // fails the conversion, so it reaches neither the lookup nor the UPDATE.
            if (!inteiro || !dmarquivos->SubItemMvaCadastrado(codigo))
                throw Erro(QStringLiteral("o código MVA '") + codigo + QStringLiteral("' não é um subítem cadastrado"));
            atribuicao = QStringLiteral("COD_MVA = ") + codigo;
        }
        Altera(atribuicao, QStringLiteral("altera todos os registros abaixo"),
               QStringLiteral("altera COD_MVA SOMENTE dos registros abaixo selecionados"));
    });
}

// Takes the current row, not the marked ones, out of the kept selection; no table is written.
void TFrAuditorias::ProdTrib::Button104Click() {
    const QString codigo = bancada::TextoAtual(DBGrid69, QStringLiteral("CODIGO"));
    // The change is made on a copy, so answering no leaves the kept list and its text as they
    // were.
    QStringList copia = ListaProdTribSelec;
    const auto achado = std::find_if(copia.begin(), copia.end(), [&](const QString& c) { return c.trimmed() == codigo; });
    if (codigo.isEmpty() || achado == copia.end()) {
        QString linhas;
        for (const QString& c : ListaProdTribSelec) linhas += c + QLatin1Char('\n');
        ui::ShowMessage(QStringLiteral("posição de ") + codigo + QStringLiteral(" não encontrada em ") + linhas);
        return;
    }
    copia.erase(achado);
    const QString novos = Rotinasfirebird::JuntaListaVirgula(copia);
    // With 12, 15 and 20 kept and the grid on 15, the question reads "mudar 12, 15, 20 para 12,
    // 20". Taking out the last code leaves an empty text, and AbreProdTribSelecionados then goes
    // back to the first sub-page.
    if (!Rotinasgerais::Pergunta(QStringLiteral("mudar ") + CodigosProdTribSelec + QStringLiteral(" para ") + novos)) return;
    CodigosProdTribSelec = novos;
    ListaProdTribSelec = copia;
    AbreProdTribSelecionados(novos, QString());
}

void TFrAuditorias::ProdTrib::BitBtn65Click() {
    dmarquivos->LiberaGrade(DBGrid68);
    // Origin 1 leads to the indication page. Other values, including the initial 0, lead to the
    // main page.
    if (OrigemItensProdTrib == 1) {
        janela_->PageControl1->setActivePage(janela_->TabSheet13);
        janela_->PageControlTab13->setActivePage(janela_->TabSheet13_1);
    } else {
        janela_->MostraPaginaPrincipal();
    }
}

// The first grid isn't reloaded here; "Reabre esta consulta" does that. The kept selection also
// stays until Button99Click replaces it.
void TFrAuditorias::ProdTrib::BitBtn66Click() {
    dmarquivos->LiberaGrade(DBGrid69);
    Paginas->setActivePageIndex(0);
}
