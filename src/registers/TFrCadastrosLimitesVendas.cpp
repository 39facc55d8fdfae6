// Tab 10 of the audit register window: the monthly anticipation limits
// (10_10), the ICMS apportionment categories (10_8) and the monthly sales
// (10_4) with their text import.
//
// The monthly summaries read one limit per year and month, so a second row
// for a year and month is refused, and so is a month outside 1 to 12. The
// apportionment adds each entry as debit, credit or reduction by its
// category's kind: a category is saved only with D, C or X, and one that
// apportionment entries use is not deleted. The sales file is read whole
// through the record reading (a date dd/mm/yyyy, an amount of two places, S
// or N) before one transaction writes it: a bad line is named with its
// field and nothing is written.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

Tdmarquivos& ModuloLimites() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }

// A whole number as typed (blanks around it allowed); false otherwise.
bool LeInteiro(const QString& texto, qlonglong& valor) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString t = Rotinasgerais::Trim(texto);
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

// The monthly sales text: a first line holding the establishment's
// registration, then DATA;VALOR;CAIXA a line (S or N), what follows the
// third field not read.
const text::LeiauteRegistros& LeiauteVendas() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.cabecalho = 1;
        l.camposAMais = true;
        l.campos = {text::CampoData(QStringLiteral("DATA")), text::CampoNumero(QStringLiteral("VALOR"), 2),
                    text::CampoPalavra(QStringLiteral("CAIXA"), {QStringLiteral("S"), QStringLiteral("N")})};
        return l;
    }();
    return leiaute;
}

struct Venda {
    QDate data;
    fb::Decimal valor;
    QString caixa;
};

struct VendasLidas {
    QList<Venda> vendas;
    QStringList recusas;
    QStringList avisos;
};

VendasLidas LeVendas(const text::RegistrosLidos& lido) {
    VendasLidas r;
    for (const text::Registro& l : lido.Registros)
        r.vendas << Venda{l.Data(0), fb::Decimal{l.Numero(1), -2}, l.Texto(2).trimmed().toUpper()};
    r.recusas = lido.Recusas;
    r.avisos = lido.Avisos;
    for (const QString& t : lido.Recusas) r.avisos.removeOne(t);
    return r;
}

QString RecusaVendas(const QString& arquivo, const QStringList& recusas) {
    return QStringLiteral("arquivo [") + arquivo + QStringLiteral("] recusado, nenhuma venda foi importada:\n") + text::ResumoRecusas(recusas);
}

QString ConcluidaVendas(const VendasLidas& lidas) {
    QString t = QStringLiteral("operação concluída: ") +
                (lidas.vendas.isEmpty() ? QStringLiteral("nenhuma venda importada")
                                        : QString::number(lidas.vendas.size()) + QStringLiteral(" venda(s) importada(s)"));
    for (const QString& a : lidas.avisos) t += QLatin1Char('\n') + a;
    return t;
}

// The file in the list of imports of delimited files: its reading, the
// sales it would store (the registration of its first line is checked
// against the establishment's by the window).
const bool kImportacao = text::RegistraImportacao({
    .nome = QStringLiteral("vendas mensais: importa TXT"),
    .leiaute = LeiauteVendas(),
    .cabecalho = "123456789\r\n",
    .linhaBoa = "15/03/2020;1.234,56;N",
    .gravadoBom = QStringLiteral("15/03/2020|1234,56|N"),
    .importa = [](const QString& arquivo) {
        text::ResultadoImportacao r;
        text::RegistrosLidos lido;
        if (!text::LeArquivoRegistros(arquivo, LeiauteVendas(), lido, &r.mensagem)) return r;
        const VendasLidas lidas = LeVendas(lido);
        if (!lidas.recusas.isEmpty()) {
            r.mensagem = RecusaVendas(arquivo, lidas.recusas);
            return r;
        }
        r.aceito = !lidas.vendas.isEmpty();
        r.mensagem = ConcluidaVendas(lidas);
        for (const Venda& v : lidas.vendas)
            r.gravados << v.data.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|') +
                              fb::Value(fb::Value::Storage(v.valor)).toString() + QLatin1Char('|') + v.caixa;
        return r;
    },
});

}  // namespace

void RegistroVendasMensais(Definicao& d) {
    Coluna caixa{QStringLiteral("CAIXA"), QStringLiteral("Caixa?"), Literal::Caractere};
    caixa.maiusculas = true;
    caixa.valores = {QStringLiteral("S"), QStringLiteral("N")};
    Coluna controle{QStringLiteral("CONTROLE"), QStringLiteral("Controle"), Literal::Inteiro};
    controle.somenteLeitura = true;
    d.colunas = {Coluna{QStringLiteral("DATA"), QStringLiteral("Data:"), Literal::Data},
                 Coluna{QStringLiteral("VALOR"), QStringLiteral("Valor:"), Literal::Numero}, caixa, controle};
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn95Click: conteúdo da variável da operação inválida: (");
}

void TFrCadastros::MontaExtrasLimitesVendas() {
    const auto liga = [this](QPushButton* b, void (TFrCadastros::*acao)()) {
        disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        connect(b, &QPushButton::clicked, this, [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    };
    liga(PaginaLimitesMensais->BotaoOk, &TFrCadastros::BitBtn122Click);
    liga(PaginaCatApuIcms->BotaoOk, &TFrCadastros::BitBtn116Click);
    PaginaLimitesMensais->MotivoNaoExcluir = [](const QString& c) { return ModuloLimites().MotivoNaoExcluirGenerico(c); };

    // A category that apportionment entries use stays.
    PaginaCatApuIcms->MotivoNaoExcluir = [](const QString& codigo) {
        Tdmarquivos& dm = ModuloLimites();
        qlonglong chave = 0;
        if (!LeInteiro(codigo, chave) || !dm.db() || !dm.tr()) return 0;
        fb::BoundCommand usa(*dm.db(), *dm.tr(),
                             QStringLiteral("SELECT FIRST 1 CODIGO FROM AUD030_APUICMS WHERE CODIGOCATEG = ?"));
        return usa.FirstRow({Inteiro(chave)}).empty() ? 0 : 1;
    };

    // Sales: a new row goes through the cash register unless told otherwise.
    CadastroPagina* v = PaginaVendasMensais;
    v->MotivoNaoExcluir = [](const QString& c) { return ModuloLimites().MotivoNaoExcluirVendaMensal(c); };
    v->Edit(QStringLiteral("DATA"))->setInputMask(QStringLiteral("00/00/9999;_"));
    v->DepoisDePreencher = [v](int op) {
        if (op == 1) v->Edit(QStringLiteral("CAIXA"))->setText(QStringLiteral("S"));
    };
    Button203 = new QPushButton(QStringLiteral("Importa TXT"), v);
    Button203->setObjectName(QStringLiteral("Button203"));
    Button203->setAutoDefault(false);
    v->BarraBotoes->insertWidget(v->BarraBotoes->count() - 1, Button203);
    connect(Button203, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button203Click(); }); });
}

void TFrCadastros::BitBtn122Click() {
    CadastroPagina* p = PaginaLimitesMensais;
    const QString prefixo = p->definicao().prefixoErroSalva;
    if (p->Op == 1 || p->Op == 2) {
        qlonglong ano = 0, mes = 0;
        const bool temAno = LeInteiro(p->Edit(QStringLiteral("ANO"))->text(), ano);
        const bool temMes = LeInteiro(p->Edit(QStringLiteral("MES"))->text(), mes);
        if (temMes && (mes < 1 || mes > 12))
            throw ErroCadastro(prefixo + QStringLiteral("MES inválido (") + QString::number(mes) +
                               QStringLiteral("): o mês vai de 1 a 12"));
        if (temAno && temMes) {
            Tdmarquivos& dm = ModuloLimites();
            if (!dm.db() || !dm.tr()) throw ErroCadastro(prefixo + QStringLiteral("banco de dados da auditoria não está aberto"));
            fb::Query q(*dm.db(), dm.tr());
            q.setSql(QStringLiteral("SELECT CODIGO FROM AUD016_LIM_MENS_ANT WHERE ANO = :ANO AND MES = :MES ORDER BY CODIGO"));
            q.ParamByName(QStringLiteral("ANO")).setAsInteger(ano);
            q.ParamByName(QStringLiteral("MES")).setAsInteger(mes);
            q.Open();
            const QString proprio = p->Op == 2 ? Rotinasgerais::Trim(p->EditChave->text()) : QString();
            for (; !q.Eof(); q.Next()) {
                const QString codigo = q.Fields(0).AsString();
                if (codigo == proprio) continue;
                throw ErroCadastro(prefixo + QStringLiteral("já existe limite mensal para ") +
                                   QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano) +
                                   QStringLiteral(" (código ") + codigo + QLatin1Char(')'));
            }
        }
    }
    p->Salva();
}

void TFrCadastros::BitBtn116Click() {
    CadastroPagina* p = PaginaCatApuIcms;
    if (p->Op == 1 || p->Op == 2) {
        const QString dc = Rotinasgerais::Trim(Edit133->text());
        if (dc != QLatin1String("D") && dc != QLatin1String("C") && dc != QLatin1String("X"))
            throw ErroCadastro(p->definicao().prefixoErroSalva +
                               QStringLiteral("escolha se a categoria é de débito, crédito ou redução do saldo "
                                              "devedor (D, C ou X)"));
    }
    p->Salva();
}

void TFrCadastros::Button203Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa vendas mensais de um arquivo TXT"))) return;
    const QString formato =
        QStringLiteral("o arquivo a ser importado deve um arquivo texto não formatado,\n"
                       "com a primeira linha contendo a inscrição estadual à qual corresponde os \n"
                       "dados, e as demais linhas contendo data, valor da venda e Caixa(\"S\" ou \"N\"),\n"
                       "separados por ponto-e-virgula.\n"
                       "\nVocê garante que o arquivo a ser importado está no referido formato");
    if (!Rotinasgerais::Pergunta(formato)) return;
    Tdmarquivos& dm = ModuloLimites();
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.OpenDialog1.FileName.clear();
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa vendas mensais do arquivo ") + arquivo)) return;
    ImportaVendasMensais(arquivo);
}

void TFrCadastros::ImportaVendasMensais(const QString& arquivo) {
    Tdmarquivos& dm = ModuloLimites();
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(arquivo, LeiauteVendas(), lido, &erro))
        throw ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser lido: ") + erro);
    if (lido.Relatorio.Linhas() == 0) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] vazio: nenhuma venda foi importada"));
        return;
    }
    // The registration of the first line, as text.
    QStringList cabecalho;
    text::CortaCampos(lido.Cabecalho.value(0), QLatin1Char(';'), false, cabecalho, 1);
    const QString doArquivo = Rotinasgerais::Trim(cabecalho.value(0));
    const QString atual = Rotinasgerais::Trim(servico.Estab.INSCRICAOESTADUAL);
    if (doArquivo != atual) {
        ui::dialogs().Message(QStringLiteral("inscrição estadual constante do arquivo (") + text::Cita(doArquivo) +
                              QStringLiteral(") DIFERE da inscrição atual (") + atual + QLatin1Char(')'));
        return;
    }
    const VendasLidas lidas = LeVendas(lido);
    if (!lidas.recusas.isEmpty()) throw ErroCadastro(RecusaVendas(arquivo, lidas.recusas));
    const QList<Venda>& vendas = lidas.vendas;

    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD015_VENDASMENSAIS +
                                QStringLiteral(" ( CODIGO, DATA, VALOR, CAIXA ) VALUES (?, ?, ?, ?)"));
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Venda& v : std::as_const(vendas))
            insere.Execute({Inteiro(dm.PegaGenProcedure(Geralbrevanton::AUD015_VENDASMENSAIS)),
                            fb::Value(fb::Value::Storage(v.data)), fb::Value(fb::Value::Storage(v.valor)),
                            fb::Value(fb::Value::Storage(v.caixa))});
    });
    AbreVendasMensais(QString());
    // A last line without its end stored as read, and named.
    ui::dialogs().Message(ConcluidaVendas(lidas));
}
