// The monthly purchase and sales totals of the workbench (TabSheet2): the
// two registers and the sales' text import.

#include "audit/TFrAuditoriasTotaisMensais.h"

#include "audit/PaginasBancada.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/audit/Tdmdbemp.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

using bancada::Botao;
using bancada::Edit;
using bancada::Rotulo;

using Rotinasgerais::Erro;

// A month typed or read: a whole number from 1 to 12; 0 when it is not one.
int MesValido(const QString& texto) {
    // Keeps a table of monthly totals per instance, purchases or sales as the constructor is told,
    // and lets rows be added, changed and deleted; the sales instance also imports them from a
    // text file. Adiciona, Altera and Exclui only prepare the panel and set Operacao, while Salva
    // checks, asks, builds the SQL, sends it and has Mostra reopen the grid. CarregaLinha keeps
    // the key of the loaded row, which ties Salva to that row. The import passes through LeLinhas
    // and LeRegistros, and its accepted inserts are sent as one list.
    bool ok = false;
    const int m = texto.trimmed().toInt(&ok);
    // Zero is free to mean "not a month" because it lies outside the range: "03" gives 3, while
    // "13", "3a" and an empty text give 0.
    return ok && m >= 1 && m <= 12 ? m : 0;
}

// An amount box or field: empty is NULL, anything else passes the strict
// amount check at two places.
std::optional<fb::Decimal> Valor(const QString& campo, const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return Rotinasgerais::ValidaValorDigitado(campo, texto, 2);
}

// An absent amount is written as the bare word NULL, so it stays distinct in the table from an
// amount of zero.
QString Literal(const std::optional<fb::Decimal>& v) {
    return v ? Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(*v)) : QStringLiteral("NULL");
}

// Pads the name to 33 characters so that the equals signs line up in the UPDATE, which the user
// may be shown; it has no effect on the command.
QString Coluna(const char* nome) { return QString::fromLatin1(nome).leftJustified(33, QLatin1Char(' ')); }

// The INSERT of one month, one item per line.
QStringList Insercao(const QString& tabela, const QString& estab, int ano, int mes, const std::optional<fb::Decimal>& com,
                     const std::optional<fb::Decimal>& sem) {
    // Returned as separate lines so that callers can show the text in a question and send the same
    // text. The values must keep the order of the column list above them.
    return {QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( "),
            QStringLiteral("CODESTAB,"),
            QStringLiteral("ANO,"),
            QStringLiteral("MES,"),
            QStringLiteral("VLR_COM_SUBST,"),
            QStringLiteral("VLR_SEM_SUBST"),
            QStringLiteral(") VALUES ("),
            Rotinasgerais::TrataStringFirebird(estab) + QLatin1Char(','),
            QString::number(ano) + QLatin1Char(','),
            QString::number(mes) + QLatin1Char(','),
            Literal(com) + QLatin1Char(','),
            Literal(sem),
            QStringLiteral(")")};
}

QString NomeMes(int mes) { return QStringLiteral("mês ") + QString::number(mes); }

}  // namespace

// One class serves both registers: compras picks the table, the set of widget names and whether
// there is an import button. PageControlTab2 must already exist in the window, because the pointer
// found is used without a test.
TFrAuditorias::TotaisMensais::TotaisMensais(TFrAuditorias* janela, bool compras)
    : QObject(janela),
      Compras(compras),
      Tabela(compras ? QStringLiteral("AUD_151_COMPRAS_MES") : QStringLiteral("AUD_150_VENDAS_MES")),
      janela_(janela) {
    // The two lists below are filled by position and every field is a const char*, so a field
    // added or moved here must move in both, or names shift to other widgets without a compile
    // error.
    struct Nomes {
        const char *pagina, *titulo, *grade, *painel, *operacao, *estab, *ano, *mes, *com, *sem, *adiciona, *altera,
            *exclui, *salva, *desiste, *retornar;
    };
    static const Nomes kCompras{"TabSheet2_1", " ENTRADAS ", "DBGrid40",  "GroupBox28", "Label172", "Edit72",
                                "Edit73",      "Edit74",     "Edit75",    "Edit76",     "Button15", "Button62",
                                "Button63",    "BitBtn36",   "BitBtn37",  "BitBtn34"};
    static const Nomes kVendas{"TabSheet2_2", " SAÍDAS ", "DBGrid41",  "GroupBox29", "Label173", "Edit77",
                               "Edit78",      "Edit79",   "Edit80",    "Edit81",     "Button64", "Button65",
                               "Button66",    "BitBtn38", "BitBtn39",  "BitBtn35"};
    const Nomes& n = compras ? kCompras : kVendas;
    setObjectName(compras ? QStringLiteral("TotaisCompras") : QStringLiteral("TotaisVendas"));

    auto* paginas = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab2"));
    const QString nomePagina = QString::fromLatin1(n.pagina);
    Pagina = paginas->pageByName(nomePagina);
    // A page already made under this name is reused. It must then have a QVBoxLayout, as the one
    // created here has, because the layout is cast further down.
    if (!Pagina) {
        Pagina = new QWidget;
        Pagina->setObjectName(nomePagina);
        new QVBoxLayout(Pagina);
        // The titles hold accented letters and are decoded as UTF-8; the object names are plain
        // ASCII, for which Latin-1 is enough.
        paginas->addPage(Pagina, QString::fromUtf8(n.titulo));
    }
    auto* l = static_cast<QVBoxLayout*>(Pagina->layout());
    l->addWidget(new QLabel(QString::fromUtf8(n.titulo), Pagina));
    Grade = new ui::DBGrid(Pagina);
    Grade->setObjectName(QString::fromLatin1(n.grade));
    l->addWidget(Grade, 1);

    auto* linha = new QHBoxLayout;
    BotaoAdiciona = Botao(Pagina, n.adiciona, QStringLiteral("&Adiciona"));
    BotaoAltera = Botao(Pagina, n.altera, QStringLiteral("Altera"));
    BotaoExclui = Botao(Pagina, n.exclui, QStringLiteral("Exclui"));
    for (QPushButton* b : {BotaoAdiciona, BotaoAltera, BotaoExclui}) linha->addWidget(b);
    // The purchases page has no import button, which is why the pointer is tested before it is
    // connected below.
    if (!compras) {
        BotaoImporta = Botao(Pagina, "Button249", QStringLiteral("Importa em TXT"));
        linha->addWidget(BotaoImporta);
    }
    linha->addStretch(1);
    l->addLayout(linha);

    Painel = bancada::PainelEdicao(Pagina, n.painel, n.operacao, RotuloOperacao);
    auto* lp = static_cast<QVBoxLayout*>(Painel->layout());
    auto* campos = new QFormLayout;
    CodEstab = Edit(Painel, n.estab);
    Ano = Edit(Painel, n.ano);
    Mes = Edit(Painel, n.mes);
    ComSubst = Edit(Painel, n.com);
    SemSubst = Edit(Painel, n.sem);
    // Establishment and year are filled by Adiciona or from the loaded row; the user types only
    // the month and the amounts.
    CodEstab->setReadOnly(true);
    Ano->setReadOnly(true);
    campos->addRow(Rotulo(Painel, QStringLiteral("Cod. Estabelecimento"), CodEstab), CodEstab);
    campos->addRow(Rotulo(Painel, QStringLiteral("Ano"), Ano), Ano);
    campos->addRow(Rotulo(Painel, QStringLiteral("Mês"), Mes), Mes);
    campos->addRow(Rotulo(Painel, QStringLiteral("Valor com Substituição"), ComSubst), ComSubst);
    campos->addRow(Rotulo(Painel, QStringLiteral("Valor SEM substituição"), SemSubst), SemSubst);
    lp->addLayout(campos);
    auto* lb = new QHBoxLayout;
    BotaoSalva = Botao(Painel, n.salva, QStringLiteral("&Salva"));
    BotaoDesiste = Botao(Painel, n.desiste, QStringLiteral("&Desiste"));
    lb->addWidget(BotaoSalva);
    lb->addWidget(BotaoDesiste);
    lb->addStretch(1);
    lp->addLayout(lb);
    Painel->hide();
    l->addWidget(Painel);

    BotaoRetornar = Botao(Pagina, n.retornar, QStringLiteral("&Retornar"));
    l->addWidget(BotaoRetornar, 0, Qt::AlignLeft);

    // Every button goes through Protege, so an error raised by an action such as Salva passes
    // through the window's common handling. The window is also the context of the connection,
    // which ends with it.
    auto liga = [this, janela](QPushButton* b, void (TotaisMensais::*acao)()) {
        QObject::connect(b, &QPushButton::clicked, janela,
                         [this, janela, acao] { janela->Protege([this, acao] { (this->*acao)(); }); });
    };
    liga(BotaoAdiciona, &TotaisMensais::Adiciona);
    liga(BotaoAltera, &TotaisMensais::Altera);
    liga(BotaoExclui, &TotaisMensais::Exclui);
    liga(BotaoSalva, &TotaisMensais::Salva);
    liga(BotaoDesiste, &TotaisMensais::Desiste);
    liga(BotaoRetornar, &TotaisMensais::Retorna);
    if (BotaoImporta) liga(BotaoImporta, &TotaisMensais::ImportaTxt);
    janela->DefineRetornar(BotaoRetornar);
}

// The prefix is the only part of a Salva error that tells which of the two registers it came from.
QString TFrAuditorias::TotaisMensais::PrefixoErro() const {
    return Compras ? QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn36Click: ")
                   : QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn38Click: ");
}

// Called to open the page and again after Salva and ImportaTxt, so that the rows are read anew;
// the previous query is released before another is requested.
void TFrAuditorias::TotaisMensais::Mostra() {
    dmarquivos->LiberaGrade(Grade);
    Grade->setDataSource(Compras ? dmarquivos->Aud_CsTotaisMensaisCompras() : dmarquivos->Aud_CsTotaisMensaisVendas());
    janela_->PageControl1->setActivePage(janela_->TabSheet2);
    janela_->findChild<ui::PageControl*>(QStringLiteral("PageControlTab2"))->setActivePage(Pagina);
}

void TFrAuditorias::TotaisMensais::Adiciona() {
    Operacao = 1;
    RotuloOperacao->setText(QStringLiteral("INCLUSÃO"));
    CodEstab->setText(servico.Estab.CODIGO);
    Ano->setText(servico.Exerc.StringAno());
    for (QLineEdit* e : {Mes, ComSubst, SemSubst}) e->clear();
    // An inclusion has no loaded row, so the key of an earlier alteration or exclusion is dropped.
    chaveEstab_.clear();
    chaveAno_.clear();
    chaveMes_.clear();
    Painel->show();
    Mes->setFocus();
}

// Copies the grid's current row into the panel and keeps its key. On false the user has already
// been told why, and the callers return without touching Operacao or the panel.
bool TFrAuditorias::TotaisMensais::CarregaLinha() {
    fb::Query* q = Grade->dataSource() ? Grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) {
        ui::ShowMessage(QStringLiteral("tabela vazia"));
        return false;
    }
    // The key column empty is taken as no row being selected.
    if (q->FieldByName(QStringLiteral("CODESTAB")).IsNull()) {
        ui::ShowMessage(QStringLiteral("nenhum registro selecionado"));
        return false;
    }
    // A NULL amount becomes an empty box, which Salva reads back as NULL, so an alteration that
    // leaves the box alone does not turn it into zero.
    auto valor = [q](const char* c) {
        const fb::Field f = q->FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? QString() : relatorios::FormataValorExato(f.AsDecimal());
    };
    // The key is kept apart from the boxes because the month can be edited: with month 3 loaded
    // and 4 typed, the UPDATE sets MES to 4 where MES is 3.
    chaveEstab_ = q->FieldByName(QStringLiteral("CODESTAB")).AsString();
    chaveAno_ = q->FieldByName(QStringLiteral("ANO")).AsString();
    chaveMes_ = q->FieldByName(QStringLiteral("MES")).AsString();
    CodEstab->setText(chaveEstab_);
    Ano->setText(chaveAno_);
    Mes->setText(chaveMes_);
    ComSubst->setText(valor("VLR_COM_SUBST"));
    SemSubst->setText(valor("VLR_SEM_SUBST"));
    return true;
}

// Operacao changes only after a row was loaded, so a failed attempt does not alter what an already
// open panel would save.
void TFrAuditorias::TotaisMensais::Altera() {
    if (!CarregaLinha()) return;
    Operacao = 2;
    RotuloOperacao->setText(QStringLiteral("ALTERACÃO"));
    Painel->show();
    if (!Compras) Mes->setFocus();
}

// The panel opens with the row's values so that the user sees what is to be deleted; Salva uses
// only the kept key and ignores the boxes.
void TFrAuditorias::TotaisMensais::Exclui() {
    if (!CarregaLinha()) return;
    Operacao = 3;
    RotuloOperacao->setText(QStringLiteral("EXCLUSÃO"));
    Painel->show();
}

// Only hides the panel. Operacao and the key keep their values until the next operation sets them.
void TFrAuditorias::TotaisMensais::Desiste() { Painel->hide(); }

void TFrAuditorias::TotaisMensais::Retorna() {
    // When leaving is refused nothing has been released yet, so the page goes on working with its
    // grid.
    if (!registros::PaginasPodemSair(Pagina)) return;
    dmarquivos->LiberaGrade(Grade);
    janela_->MostraPaginaPrincipal();
}

// Counts the rows of this register's table for the establishment now in servico, whatever the
// panel shows. Salva and ImportaTxt both ask here first, so a repeated month gets a readable
// message.
bool TFrAuditorias::TotaisMensais::MesPresente(int ano, int mes) const {
    Tdmdbemp& e = Dmdbemp();
    fb::Query q(e.db, &e.tr);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela + QStringLiteral(" WHERE CODESTAB = ") +
             Rotinasgerais::TrataNumeroFirebird(servico.Estab.CODIGO) + QStringLiteral(" AND ANO = ") +
             QString::number(ano) + QStringLiteral(" AND MES = ") + QString::number(mes));
    q.Open();
    return !q.Eof() && q.Fields(0).AsInteger() > 0;
}

// Works in a fixed order: check the boxes, ask, build the command for Operacao, send it, reopen
// the grid. An exception at any of these steps gets the register's prefix and leaves the panel
// open.
void TFrAuditorias::TotaisMensais::Salva() {
    QStringList l;
    try {
        // Every box is checked before the question; the bad one is named.
        int mes = 0;
        std::optional<fb::Decimal> com, sem;
        // An exclusion skips these checks, since it needs nothing from the boxes.
        if (Operacao == 1 || Operacao == 2) {
            mes = MesValido(Mes->text());
            if (mes == 0) {
                Mes->setFocus();
                throw Erro(QStringLiteral("MÊS INVÁLIDO no campo Mês: '") + Mes->text() +
                           QStringLiteral("' (de 1 a 12)"));
            }
            try {
                com = Valor(QStringLiteral("Valor com Substituição"), ComSubst->text());
            } catch (...) {
                // Puts the cursor in the faulty box and rethrows the same exception, which the
                // outer catch then completes with the prefix.
                ComSubst->setFocus();
                throw;
            }
            try {
                sem = Valor(QStringLiteral("Valor SEM substituição"), SemSubst->text());
            } catch (...) {
                SemSubst->setFocus();
                throw;
            }
            const int ano = Ano->text().trimmed().toInt();
            // An alteration that keeps its month must not be looked up, or it would find its own
            // row and be refused. With month 3 loaded, typing "3" or "03" skips the search and
            // typing "4" makes it. The comparison uses the parsed number, not the typed text.
            const bool mesNovo = Operacao == 1 || QString::number(mes) != chaveMes_;
            if (mesNovo && MesPresente(ano, mes)) {
                Mes->setFocus();
                throw Erro(NomeMes(mes) + QStringLiteral(" de ") + QString::number(ano) +
                           QStringLiteral(" já está cadastrado para este estabelecimento"));
            }
        } else if (Operacao != 3) {
            // Stops any other value before the question is asked; the switch below relies on this,
            // because its default branch deletes.
            throw Erro(QStringLiteral("conteúdo da variável da operação inválida: (") + QString::number(Operacao) +
                       QLatin1Char(')'));
        }
        // A refusal is no error: the panel closes, what was typed is abandoned and nothing is
        // sent.
        if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + RotuloOperacao->text() +
                                     QStringLiteral(". Confirma esta operação"))) {
            Painel->hide();
            return;
        }
        // The row of an alteration or exclusion is the one loaded into the
        // panel, by the key it had when loaded.
        const QString onde = QStringLiteral("WHERE CODESTAB = ") + Rotinasgerais::TrataNumeroFirebird(chaveEstab_) +
                             QStringLiteral(" AND ANO = ") + Rotinasgerais::TrataNumeroFirebird(chaveAno_) +
                             QStringLiteral(" AND MES = ") + Rotinasgerais::TrataNumeroFirebird(chaveMes_);
        switch (Operacao) {
            case 1:
                l = Insercao(Tabela, CodEstab->text(), Ano->text().trimmed().toInt(), mes, com, sem);
                break;
            case 2:
                // The SET part takes the new values, while the WHERE part still names the row by
                // its old key.
                l << QStringLiteral("UPDATE ") + Tabela << QStringLiteral("SET")
                  << Coluna("ANO") + QStringLiteral("= ") + Rotinasgerais::TrataNumeroFirebird(Ano->text()) +
                         QLatin1Char(',')
                  << Coluna("MES") + QStringLiteral("= ") + QString::number(mes) + QLatin1Char(',')
                  << Coluna("VLR_COM_SUBST") + QStringLiteral("= ") + Literal(com) + QLatin1Char(',')
                  << Coluna("VLR_SEM_SUBST") + QStringLiteral("= ") + Literal(sem) << onde;
                break;
            // Only operation 3 can arrive here, the other values having raised above. A new
            // operation needs its own case, or it would run as a deletion.
            default:
                l << QStringLiteral("DELETE FROM  ") + Tabela << onde;
        }
        // For purchases the complete SQL is shown in a second question, and a "no" there sends
        // nothing, though the grid is still reopened and the panel closed. Sales are sent right
        // after the first question.
        if (!Compras || Rotinasgerais::Pergunta(l.join(QLatin1Char('\n')))) dmarquivos->EnviaComandoDb(l);
        Mostra();
    } catch (const std::exception& e) {
        // The panel stays open with what was typed.
        throw Erro(PrefixoErro() + consulta::TextoDoErro(e));
    }
    // Reached only when nothing was raised, since the catch above leaves the method.
    Painel->hide();
}

// ---------------------------------------------------------------- text import

namespace {

// ANO;MES;VLR_COM_SUBST;VLR_SEM_SUBST a line, every separator written (an
// empty amount too), what follows the fourth field not read.
const text::LeiauteRegistros& LeiauteTotais() {
    // Built once, on the first call, so it is ready when kImportacao asks for it during static
    // initialisation; later callers share the same object.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.camposAMais = true;
        l.todosOsSeparadores = true;
        // The order of this list fixes the indices 0 to 3 by which LeRegistros reads the fields.
        l.campos = {text::CampoCodigo(QStringLiteral("ANO"), 4), text::CampoNumero(QStringLiteral("MES"), 0),
                    text::CampoNumero(QStringLiteral("VLR_COM_SUBST"), 2, true),
                    text::CampoNumero(QStringLiteral("VLR_SEM_SUBST"), 2, true)};
        return l;
    }();
    return leiaute;
}

// The field arrives as a whole number of hundredths: "1.234,56" is 123456, which with scale -2 is
// 1234,56. An empty field stays absent and is later written as NULL.
std::optional<fb::Decimal> Valor(const text::Registro& r, int i) {
    if (r.Vazio(i)) return std::nullopt;
    return fb::Decimal{r.Numero(i), -2};
}

}  // namespace

// The window's way in: it splits the bytes by the layout and asks for repeated months to be
// refused.
QList<TFrAuditorias::TotaisMensais::LinhaTotais> TFrAuditorias::TotaisMensais::LeLinhas(const QByteArray& conteudo,
                                                                                         int* ultimaSemFim,
                                                                                         QStringList* avisos) {
    return LeRegistros(text::SeparaRegistros(LeiauteTotais(), conteudo), ultimaSemFim, avisos, true);
}

// Returns every line checked, or raises for the earliest refused line, whether the reading or the
// checks here refused it; no partial list is returned. Both output pointers may be null. With
// repetidos false, a month that appears twice is let through.
QList<TFrAuditorias::TotaisMensais::LinhaTotais> TFrAuditorias::TotaisMensais::LeRegistros(
    const text::RegistrosLidos& lido, int* ultimaSemFim, QStringList* avisos, bool repetidos) {
    if (ultimaSemFim) *ultimaSemFim = lido.Relatorio.UltimaSemFim();
    if (avisos) {
        *avisos = lido.Avisos;
        // The refusals are taken out of the notices because the first of them is raised as an
        // error below.
        for (const QString& t : lido.Recusas) avisos->removeOne(t);
    }
    // The first refused line, by the reading or by the checks here.
    QString recusa;
    int linhaRecusa = 0;
    if (!lido.Recusas.isEmpty()) {
        recusa = lido.Recusas.first();
        // Recovers the line number from the message, which is taken to begin like those raised
        // here: "linha 12: ..." without its first six characters is "12: ...", and the part before
        // the colon gives 12.
        linhaRecusa = QStringView(recusa).sliced(6).split(QLatin1Char(':')).value(0).toInt();
    }
    const auto recusaAntes = [&](int linha, const QString& motivo) {
        if (linhaRecusa == 0 || linha < linhaRecusa) throw Erro(QStringLiteral("linha %1: ").arg(linha) + motivo);
    };
    QList<LinhaTotais> r;
    for (const text::Registro& c : lido.Registros) {
        LinhaTotais l;
        l.numero = c.Linha();
        l.ano = int(c.Numero(0));
        if (l.ano < 1900 || l.ano > 9999)
            recusaAntes(l.numero, QStringLiteral("campo 1 (ANO): ANO INVÁLIDO: '") + text::Cita(c.Texto(0)) + QLatin1Char('\''));
        // A bad month may be stored as 0 when recusaAntes does not raise. That happens only when a
        // refusal from the reading is pending, and the throw after the loop then discards the
        // whole list.
        l.mes = c.Numero(1) >= 1 && c.Numero(1) <= 12 ? int(c.Numero(1)) : 0;
        if (l.mes == 0)
            recusaAntes(l.numero, QStringLiteral("campo 2 (MES): MÊS INVÁLIDO: '") + text::Cita(c.Texto(1)) +
                                      QStringLiteral("' (de 1 a 12)"));
        l.comSubst = Valor(c, 2);
        l.semSubst = Valor(c, 3);
        // Compares with every line taken so far, so it is the second appearance of a month that is
        // named, not the first.
        for (const LinhaTotais& anterior : r)
            if (repetidos && anterior.ano == l.ano && anterior.mes == l.mes)
                recusaAntes(l.numero, NomeMes(l.mes) + QStringLiteral(" de ") + QString::number(l.ano) +
                                          QStringLiteral(" aparece mais de uma vez no arquivo"));
        r << l;
    }
    // The reading's own refusal waits until here, so that an earlier line failing the checks above
    // could be named instead.
    if (!recusa.isEmpty()) throw Erro(recusa);
    return r;
}

namespace {

// The file in the list of imports of delimited files: its reading and the
// checks of each line, the months it would ask to store (a month twice in
// the file or already stored is the window's check).
const bool kImportacao = text::RegistraImportacao({
    .nome = QStringLiteral("totais mensais de vendas: importa TXT"),
    .leiaute = LeiauteTotais(),
    .linhaBoa = "2010;3;1.234,56;2,00",
    .gravadoBom = QStringLiteral("2010|3|1234,56|2"),
    .importa = text::ImportaRecusando<std::exception>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            text::RegistrosLidos lido;
            // On failure the reason is already in r.mensagem, which was passed in to receive it.
            if (!text::LeArquivoRegistros(arquivo, LeiauteTotais(), lido, &r.mensagem)) return;
            QStringList avisos;
            const QList<TFrAuditorias::TotaisMensais::LinhaTotais> linhas =
                TFrAuditorias::TotaisMensais::LeRegistros(lido, nullptr, &avisos, false);
            // A file that reads without error but holds no line is not accepted.
            r.aceito = !linhas.isEmpty();
            r.mensagem = QStringLiteral("arquivo ") + arquivo + QStringLiteral(": ") + QString::number(linhas.size()) +
                         QStringLiteral(" mês(es) lido(s)");
            for (const QString& a : std::as_const(avisos)) r.mensagem += QLatin1Char('\n') + a;
            // An absent amount becomes empty text between the bars, so it can be told from a zero.
            const auto valor = [](const std::optional<fb::Decimal>& v) {
                return v ? fb::Value(fb::Value::Storage(*v)).toString() : QString();
            };
            // Each line is rendered in the form of gravadoBom: the sample "2010;3;1.234,56;2,00"
            // must come out as "2010|3|1234,56|2".
            for (const auto& l : linhas)
                r.gravados << QString::number(l.ano) + QLatin1Char('|') + QString::number(l.mes) + QLatin1Char('|') +
                                  valor(l.comSubst) + QLatin1Char('|') + valor(l.semSubst);
        },
        [](const std::exception& e) { return QStringLiteral("nenhum registro importado, ") + consulta::TextoDoErro(e); }),
});

}  // namespace

// Reads the whole file, checks all its lines against the rules and the table, asks about each
// month in turn and sends the accepted ones together. Until the last question is answered nothing
// has been written, so an error before that leaves the table as it was.
void TFrAuditorias::TotaisMensais::ImportaTxt() {
    ui::FileDialog& dlg = dmarquivos->OpenDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
    dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("vendas_mensais_sn.txt"));
    dlg.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    if (!dlg.Execute()) return;
    const QString caminho = dlg.FileName;
    // A file that cannot be read ends here with a message; one that is merely empty goes on and is
    // refused below for having no lines.
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(caminho);
    if (!bytesLidos) {
        ui::ShowMessage(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser aberto"));
        return;
    }
    const QByteArray conteudo = *bytesLidos;

    // Every line is checked before anything is asked or written; a month
    // already stored is named instead of failing on the key.
    QList<LinhaTotais> linhas;
    int ultimaSemFim = 0;
    QStringList avisos;
    try {
        linhas = LeLinhas(conteudo, &ultimaSemFim, &avisos);
        if (linhas.isEmpty()) throw Erro(QStringLiteral("o arquivo não tem nenhuma linha de totais"));
        // The whole file is compared with the table before the first question, so the user does
        // not confirm months of a file that is then refused.
        for (const LinhaTotais& l : linhas)
            if (MesPresente(l.ano, l.mes))
                throw Erro(NomeMes(l.mes) + QStringLiteral(" de ") + QString::number(l.ano) +
                           QStringLiteral(" já está cadastrado para este estabelecimento"));
    } catch (const std::exception& e) {
        // The prefix also says that nothing was imported, which holds because no command has been
        // sent at this point.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::Button249Click: nenhum registro importado, ") +
                   consulta::TextoDoErro(e));
    }
    // The line that may have been cut is named in its own question and in
    // the closing words.
    const QString semFim = ultimaSemFim > 0 ? text::AvisoUltimaLinhaSemFim(ultimaSemFim) : QString();
    QStringList comandos;
    for (const LinhaTotais& l : linhas) {
        // The file carries no establishment, so every month goes to the one now in servico.
        const QStringList c = Insercao(Tabela, servico.Estab.CODIGO, l.ano, l.mes, l.comSubst, l.semSubst);
        QString pergunta = c.join(QLatin1Char('\n'));
        if (l.numero == ultimaSemFim) pergunta += QLatin1Char('\n') + semFim;
        // The warning about the last line belongs to the question only; the command is queued
        // without it. Each INSERT is joined into one string, so the list has one element per
        // accepted month and its size can serve as the count shown at the end.
        if (Rotinasgerais::Pergunta(pergunta)) comandos << c.join(QLatin1Char('\n'));
    }
    // The accepted lines go in together, or none does.
    if (!comandos.isEmpty()) Dmdbemp().ExecutaLista(comandos);
    Mostra();
    // Lines read and rows imported are counted apart: twelve lines with two refused by the user
    // report 12 read and 10 imported.
    QString fim = QStringLiteral("arquivo ") + caminho + QStringLiteral(": ") + QString::number(linhas.size()) +
                  QStringLiteral(" mês(es) lido(s), ") +
                  (comandos.isEmpty() ? QStringLiteral("nenhum registro importado")
                                      : QString::number(comandos.size()) + QStringLiteral(" registro(s) importado(s)"));
    // What the reading found: a last line without its end read whole, the
    // lines written in UTF-8.
    for (const QString& a : std::as_const(avisos)) fim += QLatin1Char('\n') + a;
    ui::ShowMessage(fim);
}

// The argument is accepted but ignored, here and in the sales counterpart: Mostra takes no order
// and opens the register's own query.
void TFrAuditorias::MostraTotaisMensaisCompras(const QString&) { TotaisCompras->Mostra(); }

void TFrAuditorias::MostraTotaisMensaisVendas(const QString&) { TotaisVendas->Mostra(); }
