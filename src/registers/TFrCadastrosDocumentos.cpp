// Tabs 15 and 16 of the audit register window: the assessments and
// notifications and the spontaneous denunciations of the establishment in
// hand, each document with its debit statement (amounts per assessment
// period and state revenue code, which the anticipation audits subtract),
// and every statement row with the purge of rows whose document is gone.
//
// Both tabs are built from one definition of a document tab; what differs
// between them (tables, columns, captions, the texts of the operations, the
// refresh after a save, the refusals, the buttons' names) is a row of it.
//
// Rules kept here: the lists hold the documents of the establishment in
// hand (its state registration), and a new document takes it; a document
// with statement rows is not deleted, asked at "Exclui" and again at the
// save; a statement row's period is a month of twelve of a year from 2005 to
// the current one and its value passes the strict amount check ("1.234,56"
// is 1234.56, "1234.56" is refused), each refusal shown and nothing
// written; the purge deletes, in one unit of work, only the rows whose
// document key is missing from the list (a document saved without a number
// keeps its rows).

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfCadastros.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros2.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

Tdmarquivos& ModuloDocumentos() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

QString U(const char* texto) { return QString::fromUtf8(texto); }

// One document tab: its register of documents, the statement of one
// document and the list of every statement row.
struct AbaDocumento {
    // ------------------------------------------------------ documents
    const char* tabelaDocumento;
    const char* titulo;        // the tab's header
    const char* colunaNumero;
    const char* colunaData;
    const char* rotuloInscricao;
    const char* rotuloNumero;
    const char* rotuloData;
    const char* nomeVer;
    const char* nomeConsultaGeral;
    const char* rotuloConsultaGeral;
    // ----------------------------------------------------- statements
    const char* tabelaDemonstrativo;
    const char* ligacao;        // the statement's column holding the document's key
    const char* rotuloLigacao;
    const char* rotuloValor;
    const char* rotuloReceita;
    const char* nomeVerDemonstrativo;  // nullptr: the statement has no view
    const char* nomeEscolheReceita;    // "<<<"
    // The general list's column holding the document's key (empty when the
    // document is missing) and the purge button.
    const char* chaveNaLista;
    const char* nomeExpurgo;
    const char* rotuloExpurgo;
    // ------------------------------------------------------------ texts
    const char* rotuloAdiciona;  // header of an inclusion, which the question names
    bool desisteMuda;            // "&Desiste" reads "Desiste", or "Volta" after "Ver"
    bool mantemLugar;            // a save refreshes the list on its row and column
    const char* recusaAoAbrir;   // after "registro não pode ser excluido por motivo (" + reason
    const char* recusaAoSalvar;  // the same at the save; nullptr: the protocol's plain text
    const char* erroLista;       // prefix of a failure of the document list
    const char* erroGeral;       // prefix of a failure of the statement list
};

const AbaDocumento kAutos{
    "AUD060_AI_NF", "CADASTRO DE AUTOS / NOTIFICAÇÕES FISCAIS", "NUMERO_AI_NF", "DATA_LAVRATURA", "INSCRICAO:",
    "NUMERO DO AI/NF:", "DATA DA LAVRATURA:", "Button195", "Button292", "Consulta Demonstrativos de Débitos",
    "AUD061_AI_NF_DEMONS", "CODIGO_AI_NF", "CODIGO_AI_NF :", "VLR_DEBITO:", "COD_RECEITA ATRIBUÍVEL:", nullptr,
    "Button196", "COD_EM_AI_NF", "Button291", "Exclui Ítens Dem.Deb sem Autos/Notif", "ADICIONA DADOS", false,
    false, ") existir débito atribuido a este Auto/Notif", nullptr, "erro rotina dmarquivos::AudCadAiNf:",
    "erro rotina dmarquivos::CsDemDebAiNfGeral:"};

const AbaDocumento kDenuncias{
    "AUD064_DN_EXP", "CADASTRO DE DENUNCIAS EXPONTÂNEAS", "NUMERO_DN_EXP", "DATA", "INSCRIÇÃO:",
    "NÚMERO DA DENUNCIA EXP.:", "DATA:", "Button242", "Button293", "Consulta todos os demonstrativos de débitos",
    "AUD065_DN_EXP_DEMONS", "CODIGO_DN_EXP", "CÓDIGO DENUNC. EXPONT.:", "VALOR DO DÉBITO:", "CÓDIGO DA RECEITA:",
    "Button243", "Button249", "COD_EM_DN_EXP", "Button294", "Exclui Ítens Dem.Deb sem denunc. expontânea", "ADICIONA",
    true, true, ") DE EXISTIR DEBITO ATRIBUÍDO A ESTA DENÚNCIA EXPONTÂNEA",
    ") DE EXISTIR DEBITO ATRIBUÍDO A ESTA DENÚNCIA EXPONTÂNEA", "erro rotina dmarquivos::AudCadDenExpont:",
    "erro rotina dmarquivos::CsDemDebDenExpGeral:"};

const AbaDocumento& Aba(bool denuncia) { return denuncia ? kDenuncias : kAutos; }

Coluna Fixa(const QString& nome, const QString& rotulo, Literal literal) {
    Coluna c{nome, rotulo, literal};
    c.somenteLeitura = true;
    return c;
}

void TextosDasOperacoes(Definicao& d, const AbaDocumento& a) {
    d.forma = registros::Forma::C;
    d.tituloPainel = QStringLiteral(" EDITA DADOS");
    d.cabecalhos = {U(a.rotuloAdiciona), QStringLiteral("ALTERA DADOS"), QStringLiteral("EXCLUI DADOS"),
                    QStringLiteral("CONSULTA DADOS")};
    if (a.desisteMuda)
        d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                            QStringLiteral("Volta")};
}

void DefineDocumento(Definicao& d, const AbaDocumento& a) {
    const QString numero = QString::fromLatin1(a.colunaNumero);
    d.colunas = {Fixa(QStringLiteral("INSCRICAO"), U(a.rotuloInscricao), Literal::Inteiro),
                 Coluna{numero, U(a.rotuloNumero)},
                 Coluna{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO:")},
                 Coluna{QString::fromLatin1(a.colunaData), U(a.rotuloData), Literal::Data},
                 Fixa(QStringLiteral("CONTROLE"), QStringLiteral("CONTROLE:"), Literal::Inteiro)};
    TextosDasOperacoes(d, a);
    d.comVer = true;
    d.nomeVer = QString::fromLatin1(a.nomeVer);
    d.consistencia = false;
    d.focoAdiciona = numero;
    d.focoAltera = numero;
    // A double click on an empty list is answered by the window.
    d.duploCliqueSoComLinhas = false;
}

// The period box stands for the year and month columns, whose own boxes
// stay hidden; the check before the question writes them.
void DefineDemonstrativo(Definicao& d, const AbaDocumento& a) {
    const QString ligacao = QString::fromLatin1(a.ligacao);
    d.colunas = {Fixa(ligacao, U(a.rotuloLigacao), Literal::Inteiro),
                 Fixa(QStringLiteral("PER_APU_ANO"), QStringLiteral("PER_APU_ANO:"), Literal::Inteiro),
                 Fixa(QStringLiteral("PER_APU_MES"), QStringLiteral("PER_APU_MES:"), Literal::Inteiro),
                 Coluna{QStringLiteral("VLR_DEBITO"), U(a.rotuloValor), Literal::Numero},
                 Fixa(QStringLiteral("COD_RECEITA"), U(a.rotuloReceita), Literal::Texto),
                 Fixa(QStringLiteral("CONTROLE"), QStringLiteral("CONTROLE:"), Literal::Inteiro)};
    TextosDasOperacoes(d, a);
    d.comVer = a.nomeVerDemonstrativo != nullptr;
    if (d.comVer) d.nomeVer = QString::fromLatin1(a.nomeVerDemonstrativo);
    d.consistencia = true;
    d.colunaPai = ligacao;
}

// The condition that keeps the establishment in hand's documents (none
// while no establishment is in hand).
QString DoEstab(const QString& coluna) {
    const QString ie = Rotinasgerais::SoDigitos(servico.Estab.INSCRICAOESTADUAL);
    if (ie.isEmpty()) return QStringLiteral("1 = 0");
    return coluna + QStringLiteral(" = ") + consulta::InteiroSql(ie);
}

// The grid of the panel's captions and boxes.
QGridLayout* GradeDoPainel(CadastroPagina* p) {
    QLayout* painel = p->Painel->layout();
    for (int i = 0; i < painel->count(); ++i)
        if (auto* g = qobject_cast<QGridLayout*>(painel->itemAt(i)->layout())) return g;
    return nullptr;
}

QLabel* RotuloDe(CadastroPagina* p, QLineEdit* e) {
    for (QLabel* r : p->Painel->findChildren<QLabel*>())
        if (r->buddy() == e) return r;
    return nullptr;
}

// One part of the period box: its digits (mask blanks dropped), or false.
bool LeParte(const QString& parte, int& valor) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,4}$"));
    QString t = parte;
    t.remove(QLatin1Char('_'));
    t = t.trimmed();
    if (!digitos.match(t).hasMatch()) return false;
    valor = t.toInt();
    return true;
}

// The month is characters 1-2 of the period, the year characters 4-7; both
// are examined, each refusal shown.
bool ConsistePeriodo(CadastroPagina* p, QLineEdit* periodo) {
    const QString t = periodo->displayText();
    int mes = 0, ano = 0;
    bool passou = true;
    if (!LeParte(t.mid(0, 2), mes) || mes < 1 || mes > 12) {
        ui::dialogs().Message(QStringLiteral("O mês deve ser entre 1 e 12"));
        passou = false;
    }
    const int anoAtual = Rotinasgerais::AnoDaData(Rotinasgerais::DataAtualTexto());
    if (!LeParte(t.mid(3, 4), ano) || ano < 2005 || ano > anoAtual) {
        ui::dialogs().Message(QStringLiteral("O ANO deve ser entre 2005 e ") + QString::number(anoAtual));
        passou = false;
    }
    if (passou) {
        p->Edit(QStringLiteral("PER_APU_MES"))->setText(QString::number(mes));
        p->Edit(QStringLiteral("PER_APU_ANO"))->setText(QString::number(ano));
    }
    return passou;
}

// The description of a registered revenue code; empty for a code the
// register does not hold (a code with letters is never registered).
QString DescricaoReceita(const QString& codigo) {
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,9}$"));
    const QString c = Rotinasgerais::Trim(codigo);
    if (!numero.match(c).hasMatch()) return QString();
    const TCadRecEstadQzEmp r = ModuloDocumentos().ObtemDadosRecEstQz(c);
    return r.Encontrado() ? r.DESCRICAO : QString();
}

void EscolheReceita(CadastroPagina* p, QLabel* descricao) {
    const TCadRecEstadQzEmp r = JanelaSobDemanda(FrCadastros2).SelecionaReceitaEstadual();
    if (!r.Encontrado()) return;
    p->Edit(QStringLiteral("COD_RECEITA"))->setText(QString::number(r.CODIGO));
    descricao->setText(text::TextoParaJanela(r.DESCRICAO));
}

// Deletes the listed statement rows whose document key is missing, all in
// one unit of work; false when there was none (the list keeps its row).
bool ExpurgaSemDocumento(CadastroPagina* lista, const AbaDocumento& a) {
    fb::Query* q = lista->Dados();
    if (!q || !q->Active() || q->IsEmpty()) return false;
    const int posicao = q->RecNo();
    QStringList codigos;
    const QString chave = QString::fromLatin1(a.chaveNaLista);
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName(chave).IsNull())
            codigos << std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
    if (codigos.isEmpty()) {
        q->setRecNo(posicao);
        return false;
    }
    Tdmarquivos& dm = ModuloDocumentos();
    dm.Unidade([&] {
        for (const QString& c : std::as_const(codigos))
            dm.ComandoNaUnidade({QStringLiteral("DELETE FROM ") + QString::fromLatin1(a.tabelaDemonstrativo) +
                                 QStringLiteral(" WHERE CODIGO = ") + consulta::InteiroSql(c)});
    });
    return true;
}

}  // namespace

void RegistroAutos(Definicao& d) { DefineDocumento(d, kAutos); }
void RegistroDemonstAutos(Definicao& d) { DefineDemonstrativo(d, kAutos); }
void RegistroDenuncias(Definicao& d) { DefineDocumento(d, kDenuncias); }
void RegistroDemonstDenuncias(Definicao& d) { DefineDemonstrativo(d, kDenuncias); }

ui::DataSource* DocumentosDoEstab(Tdmarquivos& dm, bool denuncia, const QString& ordem) {
    const AbaDocumento& a = Aba(denuncia);
    const QString tabela = QString::fromLatin1(a.tabelaDocumento);
    return dm.Consulta(consulta::OperacaoM(QString::fromLatin1(a.erroLista)), [&tabela](QStringList& l) {
        l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + tabela;
        l << QStringLiteral("WHERE ") + DoEstab(QStringLiteral("INSCRICAO"));
    }, ordem, QStringLiteral("ORDER BY 1"));
}

// Every statement row of the establishment's documents and every row whose
// document is missing (its document columns empty).
ui::DataSource* DemonstrativosDoEstab(Tdmarquivos& dm, bool denuncia, const QString& ordem) {
    const AbaDocumento& a = Aba(denuncia);
    return dm.Consulta(consulta::OperacaoM(QString::fromLatin1(a.erroGeral)), [&a, denuncia](QStringList& l) {
        const QString ligacao = QString::fromLatin1(a.ligacao);
        consulta::Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.") + ligacao, QStringLiteral("A.PER_APU_ANO"),
                              QStringLiteral("A.PER_APU_MES"), QStringLiteral("A.VLR_DEBITO"),
                              QStringLiteral("A.COD_RECEITA"), QStringLiteral("B.INSCRICAO"),
                              QStringLiteral("B.") + QString::fromLatin1(a.colunaNumero),
                              QStringLiteral("B.DESCRICAO ") +
                                  (denuncia ? QStringLiteral("DESCRICAO_DN_EXP") : QStringLiteral("DESCRICAO_AI_NF")),
                              QStringLiteral("B.") + QString::fromLatin1(a.colunaData),
                              QStringLiteral("C.DESCRICAO DESCRICAO_RECEITA"),
                              QStringLiteral("B.CODIGO ") + QString::fromLatin1(a.chaveNaLista)});
        l << QStringLiteral("FROM ") + QString::fromLatin1(a.tabelaDemonstrativo) + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + QString::fromLatin1(a.tabelaDocumento) + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.") + ligacao + QStringLiteral(" )");
        l << QStringLiteral("LEFT OUTER JOIN ") + Geralbrevanton::AUD090_CADRECEITAS_QZ + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("A.COD_RECEITA")) +
                 QStringLiteral(" )");
        l << QStringLiteral("WHERE ( B.CODIGO IS NULL OR ") + DoEstab(QStringLiteral("B.INSCRICAO")) +
                 QStringLiteral(" )");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

void TFrCadastros::MontaExtrasDocumentos() {
    const auto botao = [this](QWidget* pai, QPushButton*& membro, const char* nome, const QString& rotulo,
                              std::function<void()> acao) {
        membro = new QPushButton(rotulo, pai);
        membro->setObjectName(QString::fromLatin1(nome));
        membro->setAutoDefault(false);
        connect(membro, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        return membro;
    };
    const auto naBarra = [](CadastroPagina* p, QPushButton* b) {
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
    };

    struct Montagem {
        const AbaDocumento& aba;
        CadastroPagina *documentos, *demonstrativo, *geral;
        QLineEdit*& periodo;
        QLabel*& receita;
        QPushButton*& escolhe;
        QPushButton*& consultaGeral;
        QPushButton*& expurgo;
        const char* tabSheet;
        std::function<void()> atualizaDocumentos, atualizaDemonstrativo, duploClique, escolheReceita, expurga,
            abreGeral;
    };
    Montagem montagens[] = {
        {kAutos, PaginaAutos, PaginaDemonstAiNf, PaginaDemDebAiNfGeral, EditPeriodoAiNf, LabelReceitaAiNf, Button196,
         Button292, Button291, "TabSheet15", [this] { AbreAutosNotificacoes(QString()); },
         [this] { AbreDemDebAiNf(QString()); }, [this] { DBGrid80DblClick(); }, [this] { Button196Click(); },
         [this] { Button291Click(); }, [this] { AbreDemDebAiNfGeral(QString()); }},
        {kDenuncias, PaginaDenuncias, PaginaDemonstDenuncia, PaginaDemDebDenExpGeral, EditPeriodoDenExp,
         LabelReceitaDenExp, Button249, Button293, Button294, "TabSheet16",
         [this] { ReabreDenunciasEspontaneas(QString()); }, [this] { ReabreDemDebDenExp(QString()); },
         [this] { DBGrid82DblClick(); }, [this] { Button249Click(); }, [this] { Button294Click(); },
         [this] { AbreDemDebDenExpGeral(QString()); }},
    };
    for (Montagem& m : montagens) {
        const AbaDocumento& a = m.aba;
        // The tab's header above its pages.
        QWidget* tab = PageControl1->pageByName(QString::fromLatin1(m.tabSheet));
        auto* cabecalho = new QWidget(tab);
        auto* lc = new QHBoxLayout(cabecalho);
        auto* titulo = new QLabel(U(a.titulo), cabecalho);
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        titulo->setFont(f);
        lc->addWidget(titulo);
        if (&a == &kAutos)
            lc->addWidget(botao(cabecalho, Button270, "Button270", QStringLiteral("Tabela de Infrações da SEFAZ"),
                                [this] { Button270Click(); }));
        else
            lc->addWidget(botao(cabecalho, Button241Denuncias, "Button241Denuncias", QStringLiteral("Config. Receitas"),
                                [this] { Button241Click(); }));
        lc->addStretch();
        qobject_cast<QVBoxLayout*>(tab->layout())->insertWidget(0, cabecalho);

        // The documents: the establishment in hand on an inclusion, the
        // date typed in its mask, the guard at "Exclui" and at the save.
        CadastroPagina* d = m.documentos;
        auto* dica = new QLabel(
            QStringLiteral("Duplo clique na linha abaixo para entrar no correspondente Demonstrativo de Débito"), d);
        qobject_cast<QVBoxLayout*>(d->layout())->insertWidget(1, dica);
        naBarra(d, botao(d, m.consultaGeral, a.nomeConsultaGeral, U(a.rotuloConsultaGeral), m.abreGeral));
        d->Edit(QString::fromLatin1(a.colunaData))->setInputMask(QStringLiteral("99/99/0000;_"));
        d->DepoisDePreencher = [d](int op) {
            if (op == 1)
                d->Edit(QStringLiteral("INSCRICAO"))
                    ->setText(text::TextoParaJanela(Rotinasgerais::SoDigitos(servico.Estab.INSCRICAOESTADUAL)));
        };
        const bool denuncia = &a == &kDenuncias;
        const auto guarda = [denuncia](const QString& chave) {
            return denuncia ? ModuloDocumentos().MotivoNaoExcluirDenExp(chave)
                            : ModuloDocumentos().MotivoNaoExcluirAiNf(chave);
        };
        d->MotivoNaoExcluirAoAbrir = guarda;
        d->MotivoNaoExcluir = guarda;
        d->TextoRecusa = [&a](int motivo, bool aoSalvar) {
            const char* texto = aoSalvar ? a.recusaAoSalvar : a.recusaAoAbrir;
            if (!texto) return QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo);
            return QStringLiteral("registro não pode ser excluido por motivo (") + QString::number(motivo) + U(texto);
        };
        d->AtualizaAposGravar = m.atualizaDocumentos;
        connect(d, &CadastroPagina::escolhe, this, [acao = m.duploClique] { registros::ExecutaTratando(acao); });

        // The statement of the document current in the list above.
        CadastroPagina* s = m.demonstrativo;
        s->Pai = d;
        s->AtualizaAposGravar = m.atualizaDemonstrativo;
        if (&a == &kAutos)
            naBarra(s, botao(s, Button241, "Button241", QStringLiteral("Config. Receitas"), [this] { Button241Click(); }));
        QGridLayout* g = GradeDoPainel(s);
        QLineEdit* ano = s->Edit(QStringLiteral("PER_APU_ANO"));
        QLineEdit* mes = s->Edit(QStringLiteral("PER_APU_MES"));
        QLineEdit* codReceita = s->Edit(QStringLiteral("COD_RECEITA"));
        m.periodo = new QLineEdit(s->Painel);
        m.periodo->setObjectName(QStringLiteral("EditPeriodo") + QString::fromLatin1(a.ligacao));
        m.periodo->setInputMask(QStringLiteral("99/0000;_"));
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        g->getItemPosition(g->indexOf(ano), &linha, &coluna, &linhas, &colunas);
        g->addWidget(m.periodo, linha, coluna);
        if (QLabel* r = RotuloDe(s, ano)) {
            r->setText(QStringLiteral("PER_APU MES/ANO:"));
            r->setBuddy(m.periodo);
        }
        if (QLabel* r = RotuloDe(s, mes)) r->setVisible(false);
        ano->setVisible(false);
        mes->setVisible(false);
        g->getItemPosition(g->indexOf(codReceita), &linha, &coluna, &linhas, &colunas);
        g->addWidget(botao(s->Painel, m.escolhe, a.nomeEscolheReceita, QStringLiteral("<<<"), m.escolheReceita), linha,
                     coluna + 1);
        m.receita = new QLabel(s->Painel);
        m.receita->setObjectName(QStringLiteral("LabelReceita") + QString::fromLatin1(a.ligacao));
        g->addWidget(m.receita, linha, coluna + 2);
        QLineEdit* periodo = m.periodo;
        QLabel* receita = m.receita;
        QPushButton* escolhe = m.escolhe;
        s->Consistencia = [s, periodo] { return ConsistePeriodo(s, periodo); };
        // The period box and the revenue description follow the row; a
        // code the register lacks leaves the description empty.
        s->DepoisDePreencher = [s, periodo, receita, escolhe](int op) {
            periodo->setReadOnly(op == 4);
            escolhe->setEnabled(op != 4);
            if (op == 1) {
                periodo->clear();
                receita->clear();
            } else {
                bool ok = false;
                const qlonglong m = s->Edit(QStringLiteral("PER_APU_MES"))->text().toLongLong(&ok);
                periodo->setText((ok ? Rotinasgerais::IntComZeros(m, 2) : QString()) + QLatin1Char('/') +
                                 s->Edit(QStringLiteral("PER_APU_ANO"))->text());
                receita->setText(
                    text::TextoParaJanela(DescricaoReceita(s->Edit(QStringLiteral("COD_RECEITA"))->text())));
            }
            if (op == 1 || op == 2) QTimer::singleShot(0, periodo, [periodo] { periodo->setFocus(); });
        };
        // A value left blank is refused here, before the database does.
        s->ValidaCampos = [s]() -> QString {
            const int i = s->Edits.indexOf(s->Edit(QStringLiteral("VLR_DEBITO")));
            if (!Rotinasgerais::Trim(s->TextoCampo(i)).isEmpty()) return QString();
            QString campo = s->definicao().colunas[i].rotulo.trimmed();
            campo.chop(1);
            return QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": ''");
        };

        // Every statement row: the purge.
        CadastroPagina* l = m.geral;
        naBarra(l, botao(l, m.expurgo, a.nomeExpurgo, U(a.rotuloExpurgo), m.expurga));
    }
}

// ------------------------------------------------------------- handlers

void TFrCadastros::AbreDemDebAiNfGeral(const QString& ordem) { PaginaDemDebAiNfGeral->PreparaTela(ordem); }
void TFrCadastros::AbreDemDebDenExpGeral(const QString& ordem) { PaginaDemDebDenExpGeral->PreparaTela(ordem); }

void TFrCadastros::DBGrid80DblClick() {
    if (CodigoAtual(DBGrid80).isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    AbreDemDebAiNf(QString());
}

void TFrCadastros::DBGrid82DblClick() {
    if (CodigoAtual(DBGrid82).isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    AbreDemDebDenExp(QString());
}

void TFrCadastros::Button270Click() { FrCadastrosApl2Janela().MostraInfracoes(); }
void TFrCadastros::Button241Click() { AberturaConfigEmp()(); }
void TFrCadastros::Button196Click() { EscolheReceita(PaginaDemonstAiNf, LabelReceitaAiNf); }
void TFrCadastros::Button249Click() { EscolheReceita(PaginaDemonstDenuncia, LabelReceitaDenExp); }

void TFrCadastros::Button291Click() {
    if (ExpurgaSemDocumento(PaginaDemDebAiNfGeral, kAutos)) AbreDemDebAiNfGeral(QString());
}

void TFrCadastros::Button294Click() {
    if (ExpurgaSemDocumento(PaginaDemDebDenExpGeral, kDenuncias)) AbreDemDebDenExpGeral(QString());
}

bool TFrCadastros::ConsisteAiNfDDeb() { return ConsistePeriodo(PaginaDemonstAiNf, EditPeriodoAiNf); }
bool TFrCadastros::ConsisteDenExpDD() { return ConsistePeriodo(PaginaDemonstDenuncia, EditPeriodoDenExp); }
