// The NCM editor's files: the sections and positions text imports, the
// transport of the unified table into the items and the spreadsheet export
// of the four levels.
//
// An import reads and checks its whole file first (each bad line named,
// nothing written, and a file that gives no row refused before any
// question); then the sections file shows what it holds in one question,
// the positions list each row's statement, and the confirmed rows are
// written together, one prepared statement with bound values, in one unit:
// a row the database refuses undoes the file and is named with its line.
// The closing words say how many rows were read and written.

#include "tools/ncm/Editatabelasncm.h"
#include "common/PerguntaSeAbre.h"

#include "common/Geralbrevanton_4.h"
#include "common/EsperaGravacao.h"
#include "common/QueryPool.h"
#include "common/ReservaImportacao.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "tools/ncm/ConfiguracaoZelmonte.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Libncm_geral.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

#include <QFile>
#include <QSet>

#include <vector>

namespace zelmonte {

namespace {

// "*<section>;<short name>;<description>[;...]": the '*' opens a section's
// line, whatever follows its description not read; any other line is a
// chapter's, "<chapter>;<description>", shown only, its description the
// rest of its line.
const text::LeiauteRegistros& LeiauteSecoes() {
    static const text::LeiauteRegistros l = [] {
        text::LeiauteRegistros r;
        r.camposAMais = true;
        r.campos = {text::CampoCodigo(QStringLiteral("número da seção"), 0),
                    text::CampoTexto(QStringLiteral("nome abreviado"), 50),
                    text::CampoTexto(QStringLiteral("descrição"), 8000)};
        return r;
    }();
    return l;
}

const QList<text::TipoRegistro>& TiposSecoes() {
    static const QList<text::TipoRegistro> t = [] {
        text::LeiauteRegistros capitulo;
        capitulo.restoNoUltimo = true;
        capitulo.campos = {text::CampoTexto(QStringLiteral("capítulo"), 0),
                           text::CampoTexto(QStringLiteral("descrição do capítulo"), 0, true)};
        return QList<text::TipoRegistro>{{QStringLiteral("*"), LeiauteSecoes()}, {QString(), capitulo}};
    }();
    return t;
}

struct LinhaSecoes {
    int numero = 0;
    bool secao = false;
    // A section's CODIGO, ABREVIADO and DESCRICAO; a chapter's fields.
    std::vector<fb::Value> valores;
    QStringList campos;
};

struct SecoesLidas {
    std::vector<LinhaSecoes> linhas;
    int secoes = 0;
    // What the question and the closing words say of the reading.
    QString aviso;
};

// The sections file read whole through the record reading. False when it
// cannot be read; raises the refusal, nothing taken: every refused line
// (or, when none was taken of several, the file as one of another kind), a
// file without a section.
bool LeSecoes(const QString& arquivo, SecoesLidas& r) {
    r = SecoesLidas();
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, TiposSecoes(), lido)) return false;
    const QString recusado = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado, nada foi gravado:\n");
    if (!lido.Recusas.isEmpty()) {
        if (lido.Registros.isEmpty() && lido.Recusas.size() > 1)
            throw Rotinasgerais::Erro(recusado + QStringLiteral("o arquivo não é do tipo esperado: as ") +
                                      QString::number(lido.Recusas.size()) +
                                      QStringLiteral(" linhas lidas foram recusadas (") + lido.Recusas.first() +
                                      QLatin1Char(')'));
        throw Rotinasgerais::Erro(recusado + text::ResumoRecusas(lido.Recusas));
    }
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        LinhaSecoes linha;
        linha.numero = l.Linha();
        linha.secao = l.Tipo() == 0;
        if (linha.secao) {
            ++r.secoes;
            linha.valores = {fb::Value(fb::Value::Storage(int64_t(l.Texto(0).trimmed().toLongLong()))),
                             fb::Value(fb::Value::Storage(l.Texto(1))), fb::Value(fb::Value::Storage(l.Texto(2)))};
        } else {
            linha.campos = l.Campos();
            while (!linha.campos.isEmpty() && linha.campos.constLast().isEmpty()) linha.campos.removeLast();
        }
        r.linhas.push_back(std::move(linha));
    }
    if (r.secoes == 0)
        throw Rotinasgerais::Erro(recusado + (lido.Relatorio.Linhas() == 0
                                                  ? QStringLiteral("o arquivo está vazio, nenhum registro lido")
                                                  : QStringLiteral("nenhum registro lido: o arquivo tem ") +
                                                        QString::number(lido.Relatorio.Linhas()) +
                                                        QStringLiteral(" linha(s), vazias ou de capítulo")));
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return true;
}

// The sections file in the list of imports of delimited files, by the
// layout of its sections' lines.
const bool kImportacaoSecoes = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("NCM: seções e capítulos");
    i.leiaute = LeiauteSecoes();
    i.linhaBoa = "*1;I;SE\xC7\xC3O I - ANIMAIS VIVOS";
    i.gravadoBom = QStringLiteral("1|I|SEÇÃO I - ANIMAIS VIVOS");
    i.importa = text::ImportaRecusando<Rotinasgerais::Erro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            SecoesLidas lidas;
            if (!LeSecoes(arquivo, lidas)) {
                r.mensagem = QStringLiteral("arquivo não pode ser aberto");
                return;
            }
            r.aceito = true;
            r.mensagem = QString::number(lidas.secoes) + QStringLiteral(" seção(ões) lida(s)") +
                         (lidas.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lidas.aviso);
            for (const LinhaSecoes& l : lidas.linhas)
                if (l.secao)
                    r.gravados << l.valores.at(0).toString() + QLatin1Char('|') + l.valores.at(1).toString() +
                                      QLatin1Char('|') + l.valores.at(2).toString();
        },
        [](const Rotinasgerais::Erro& e) { return e.message(); });
    return text::RegistraImportacao(i);
}();

// "<not read>;<position>;<chapter>;<description>[;...]", any field between
// double quotes (a ";" inside one is the field's); the quotes left inside a
// description are dropped.
const text::LeiauteRegistros& LeiautePosicoes() {
    static const text::LeiauteRegistros l = [] {
        text::LeiauteRegistros r;
        r.aspas = true;
        r.camposAMais = true;
        r.campos = {text::CampoTexto(QStringLiteral("não lido"), 0, true),
                    text::CampoCodigo(QStringLiteral("código da posição"), 0),
                    text::CampoCodigo(QStringLiteral("código do capítulo"), 0),
                    text::CampoTexto(QStringLiteral("descrição"), 8000)};
        return r;
    }();
    return l;
}

struct PosicaoLida {
    int numero = 0;
    std::vector<fb::Value> valores;  // CODIGO, COD_CAPITULO, DESCRICAO
};

struct PosicoesLidas {
    std::vector<PosicaoLida> posicoes;
    // The line read without its end (0: none) and what the closing words say
    // of the reading.
    int ultimaSemFim = 0;
    QString aviso;
};

// The positions list read whole through the record reading. Raises the
// refusal, nothing taken: a file that cannot be opened, every refused line
// (or, when none was taken of several, the file as one of another kind), a
// file that gives no position.
PosicoesLidas LePosicoes(const QString& arquivo) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiautePosicoes(), lido))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
    const QString recusado = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado, nada foi gravado:\n");
    if (!lido.Recusas.isEmpty()) {
        if (lido.Registros.isEmpty() && lido.Recusas.size() > 1)
            throw Rotinasgerais::Erro(recusado + QStringLiteral("o arquivo não é do tipo esperado: as ") +
                                      QString::number(lido.Recusas.size()) +
                                      QStringLiteral(" linhas lidas foram recusadas (") +
                                      lido.Recusas.first() + QLatin1Char(')'));
        throw Rotinasgerais::Erro(recusado + text::ResumoRecusas(lido.Recusas));
    }
    if (lido.Registros.isEmpty())
        throw Rotinasgerais::Erro(recusado + (lido.Relatorio.Linhas() == 0
                                                  ? QStringLiteral("o arquivo está vazio, nenhum registro lido")
                                                  : QStringLiteral("nenhum registro lido: o arquivo tem ") +
                                                        QString::number(lido.Relatorio.Linhas()) +
                                                        QStringLiteral(" linha(s), vazias")));
    PosicoesLidas r;
    for (const text::Registro& l : std::as_const(lido.Registros))
        r.posicoes.push_back({l.Linha(),
                              {fb::Value(fb::Value::Storage(int64_t(l.Numero(1)))),
                               fb::Value(fb::Value::Storage(int64_t(l.Numero(2)))),
                               fb::Value(fb::Value::Storage(QString(l.Texto(3)).remove(QLatin1Char('"'))))}});
    r.ultimaSemFim = lido.Relatorio.UltimaSemFim();
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return r;
}

// The positions list in the list of imports of delimited files.
const bool kImportacaoPosicoes = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("NCM: lista de posições");
    i.leiaute = LeiautePosicoes();
    i.linhaBoa = "1;101;1;Cavalos e \xE1sinos";
    i.gravadoBom = QStringLiteral("101|1|Cavalos e ásinos");
    i.importa = text::ImportaRecusando<Rotinasgerais::Erro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            const PosicoesLidas lidas = LePosicoes(arquivo);
            r.aceito = true;
            r.mensagem = QString::number(lidas.posicoes.size()) + QStringLiteral(" posição(ões) lida(s)") +
                         (lidas.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lidas.aviso);
            for (const PosicaoLida& p : lidas.posicoes)
                r.gravados << p.valores.at(0).toString() + QLatin1Char('|') + p.valores.at(1).toString() +
                                  QLatin1Char('|') + p.valores.at(2).toString();
        },
        [](const Rotinasgerais::Erro& e) { return e.message(); });
    return text::RegistraImportacao(i);
}();

QString Literal(const fb::Value& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (std::holds_alternative<QString>(v.storage())) return Rotinasgerais::TrataStringFirebird(v.toString());
    return v.toString();
}

// The INSERT as the question shows it, with its values as literals.
QString TextoInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores) {
    return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" ) VALUES ( ") + valores.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

// The values as the question shows them: literals, each text cut to a
// readable width.
QStringList LiteraisCitados(const std::vector<fb::Value>& valores) {
    QStringList literais;
    for (const fb::Value& v : valores)
        literais << (!v.isNull() && std::holds_alternative<QString>(v.storage())
                         ? Rotinasgerais::TrataStringFirebird(text::Cita(v.toString()))
                         : Literal(v));
    return literais;
}

// The closing words of an import: the rows read, how many were written or
// that none was, and what the reading found (a last line without its end,
// a file written in UTF-8) when it found something.
QString TextoGravadas(const QString& arquivo, size_t lidas, size_t gravadas, const QString& oQue,
                      const QString& avisoLeitura) {
    QString t = QStringLiteral("arquivo ") + arquivo + QStringLiteral(": ") + QString::number(lidas) + QLatin1Char(' ') +
                oQue + QStringLiteral(" lida(s), ") +
                (gravadas > 0 ? QString::number(gravadas) + QStringLiteral(" gravada(s)")
                              : QStringLiteral("nada foi gravado"));
    if (!avisoLeitura.isEmpty()) t += QStringLiteral("\n") + avisoLeitura;
    return t;
}

struct Confirmada {
    int numero;
    std::vector<fb::Value> valores;
};

// The confirmed rows of the file in one unit through one prepared
// statement, a row that meets another program's open write waiting for it.
void GravaConfirmadas(const QString& arquivo, const QString& sql, const std::vector<Confirmada>& linhas) {
    if (linhas.empty()) return;
    dmdb->GravaComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        dmdb->Unidade([&] {
            fb::BoundCommand insere(dmdb->db, dmdb->tr, sql);
            for (const Confirmada& c : linhas) {
                try {
                    insere.Execute(c.valores);
                } catch (const EsperaInterrompida&) {
                    throw;
                } catch (const std::exception& e) {
                    throw Rotinasgerais::Erro(QStringLiteral("linha ") + QString::number(c.numero) +
                                              QStringLiteral(" recusada pelo banco de dados, nada foi gravado: ") +
                                              consulta::TextoDoErro(e));
                }
            }
        });
    });
}

// A value of an export record: its text, NULL as nothing.
QString Texto(const fb::Query& q, int i) { return q.Fields(i).IsNull() ? QString() : q.Fields(i).AsString(); }

}  // namespace

// ------------------------------------------------------ sections import

void TFrEditaTabelasNcm::Button2Click() {
    ui::FileDialog& d = dmdb->OpenDialog1;
    d.Title = QStringLiteral("Importa Secoes/Capitulos");
    d.InitialDir = PastaImportaSecoes();
    d.FileName = QStringLiteral("texto NCM estruturado secao-posição completo.txt");
    if (!d.Execute()) return;
    const QString arquivo = d.FileName;
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa de ") + arquivo)) return;
    SecoesLidas lidas;
    if (!LeSecoes(arquivo, lidas)) {
        ui::dialogs().Message(QStringLiteral("arquivo não pode ser aberto"));
        return;
    }
    const auto reserva = dmdb->ReservaImportacaoNcm(arquivo);

    // What the file holds, shown once: the statement of each section and
    // the chapter lines, which are shown only.
    const QStringList colunas{QStringLiteral("CODIGO"), QStringLiteral("ABREVIADO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CAPITULO_INI"), QStringLiteral("CAPITULO_FIM")};
    std::vector<Confirmada> secoes;
    QStringList mostradas;
    int capitulos = 0;
    for (const LinhaSecoes& l : lidas.linhas) {
        if (l.secao) {
            // The chapter range is not in the file: 0 to 0 until the editor sets it.
            std::vector<fb::Value> valores = l.valores;
            valores.emplace_back(fb::Value::Storage(int64_t(0)));
            valores.emplace_back(fb::Value::Storage(int64_t(0)));
            mostradas << TextoInsert(TabSecoes, colunas, LiteraisCitados(valores));
            secoes.push_back({l.numero, std::move(valores)});
        } else {
            QStringList campos;
            for (const QString& c : l.campos) campos << text::Cita(c);
            mostradas << QStringLiteral("capitulo: ") + campos.join(QStringLiteral("; "));
            ++capitulos;
        }
    }
    QString pergunta = QStringLiteral("o arquivo tem ") + QString::number(secoes.size()) +
                       QStringLiteral(" seção(ões) e ") + QString::number(capitulos) +
                       QStringLiteral(" linha(s) de capítulo (mostradas, não gravadas):\n") +
                       mostradas.join(QLatin1Char('\n'));
    const QString semFim = lidas.aviso;
    if (!semFim.isEmpty()) pergunta += QStringLiteral("\n") + semFim;
    pergunta += QStringLiteral("\ngrava as ") + QString::number(secoes.size()) + QStringLiteral(" seção(ões)");
    if (!Rotinasgerais::Pergunta(pergunta)) {
        ui::dialogs().Message(TextoGravadas(arquivo, secoes.size(), 0, QStringLiteral("seção(ões)"), QString()));
        return;
    }
    GravaConfirmadas(arquivo, QStringLiteral("INSERT INTO ") + TabSecoes +
                         QStringLiteral(" (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) VALUES (?, ?, ?, ?, ?)"),
                     secoes);
    ui::dialogs().Message(TextoGravadas(arquivo, secoes.size(), secoes.size(), QStringLiteral("seção(ões)"), semFim));
}

// ----------------------------------------------------- positions import

void TFrEditaTabelasNcm::Button9Click() {
    const QString arquivo = ArquivoListaPosicoes();
    const PosicoesLidas lidas = LePosicoes(arquivo);
    const auto reserva = dmdb->ReservaImportacaoNcm(arquivo);

    const QStringList colunas{QStringLiteral("CODIGO"), QStringLiteral("COD_CAPITULO"), QStringLiteral("DESCRICAO")};
    const QString semFim = lidas.ultimaSemFim > 0 ? text::AvisoUltimaLinhaSemFim(lidas.ultimaSemFim) : QString();
    std::vector<Confirmada> confirmadas;
    for (const PosicaoLida& l : lidas.posicoes) {
        QString pergunta = TextoInsert(TabPosicoes, colunas, LiteraisCitados(l.valores));
        // The line that may have been cut is named in its own question.
        if (l.numero == lidas.ultimaSemFim) pergunta += QStringLiteral("\n") + semFim;
        if (Rotinasgerais::Pergunta(pergunta)) confirmadas.push_back({l.numero, l.valores});
    }
    GravaConfirmadas(arquivo, QStringLiteral("INSERT INTO ") + TabPosicoes +
                         QStringLiteral(" (CODIGO, COD_CAPITULO, DESCRICAO) VALUES (?, ?, ?)"),
                     confirmadas);
    ui::dialogs().Message(
        TextoGravadas(arquivo, lidas.posicoes.size(), confirmadas.size(), QStringLiteral("posição(ões)"), lidas.aviso));
}

// ------------------------------------------------------------ transport

void TFrEditaTabelasNcm::Button7Click() {
    int transportados = 0, existentes = 0;
    dmdb->Unidade([&] {
        QSet<qint64> cadastrados;
        {
            fb::Query q(dmdb->db, &dmdb->tr);
            q.setSql(QStringLiteral("SELECT COD_NCM FROM ") + TabItensNcm);
            q.setUniDirectional(true);
            q.Open();
            for (; !q.Eof(); q.Next()) cadastrados.insert(q.Fields(0).AsInt64());
        }
        fb::Query unificado(dmdb->db, &dmdb->tr);
        unificado.setSql(QStringLiteral("SELECT COD_NCM, DESCRICAO FROM ") + TabNcmUnificado +
                         QStringLiteral(" ORDER BY COD_NCM"));
        unificado.setUniDirectional(true);
        unificado.Open();
        fb::BoundCommand chave(dmdb->db, dmdb->tr, QStringLiteral("SELECT RT FROM PROC_GEN_") + TabItensNcm);
        fb::BoundCommand insere(dmdb->db, dmdb->tr,
                                QStringLiteral("INSERT INTO ") + TabItensNcm +
                                    QStringLiteral(" (CODIGO, COD_NCM, COD_POSICAO, DESCRICAO) VALUES (?, ?, ?, ?)"));
        for (; !unificado.Eof(); unificado.Next()) {
            const qint64 codigo = unificado.Fields(0).AsInt64();
            if (cadastrados.contains(codigo)) {
                ++existentes;
                continue;
            }
            const std::vector<fb::Value> k = chave.FirstRow({});
            // The position is the code's first four digits (leading zero restored).
            insere.Execute({k.at(0), fb::Value(fb::Value::Storage(int64_t(codigo))),
                            fb::Value(fb::Value::Storage(int64_t(codigo / 10000))),
                            fb::Value(fb::Value::Storage(unificado.Fields(1).AsString()))});
            cadastrados.insert(codigo);
            ++transportados;
        }
    });
    ui::dialogs().Message(QStringLiteral("concluido: ") + QString::number(transportados) +
                          QStringLiteral(" ítens transportados, ") + QString::number(existentes) +
                          QStringLiteral(" já estavam na tabela de ítens"));
}

// ---------------------------------------------------------------- export

void TFrEditaTabelasNcm::Button26Click() {
    ui::FileDialog& d = dmdb->SaveDialog1;
    d.InitialDir = Rotinasgerais::PastaExportaExcel();
    d.FileName = QStringLiteral("NCM_exportado.csv");
    if (!d.Execute()) return;
    const QString arquivo = d.FileName;
    text::EscritorArquivo f(arquivo);
    if (!f.Abre()) {
        ui::dialogs().Message(f.Erro());
        return;
    }
    // Each record: its type and its fields joined by '|', only the last
    // field trimmed; every code (NCM, position, chapter, the sections'
    // chapter range) as the whole number it is, without the leading zeros
    // the lists show.
    const QStringList textos{QStringLiteral("ABREVIADO"), QStringLiteral("DESCRICAO")};
    const auto bloco = [&f, &textos](const char* tipo, ui::DataSource* fonte, const QStringList& campos) {
        consulta::ParEmprestado par(fonte);
        const fb::Query& q = *par.q();
        QList<int> indices;
        for (const QString& c : campos) indices << q.FieldIndex(c);
        for (par.q()->First(); !q.Eof(); par.q()->Next()) {
            QString linha = QString::fromLatin1(tipo);
            for (int i = 0; i < indices.size(); ++i) {
                QString v = Texto(q, indices[i]);
                if (!textos.contains(campos[i]) && !v.isEmpty()) {
                    bool ok = false;
                    const qint64 n = v.toLongLong(&ok);
                    if (ok) v = QString::number(n);
                }
                linha += QLatin1Char('|') + (i + 1 == indices.size() ? Rotinasgerais::Trim(v) : v);
            }
            // A failed write is sticky: Conclui says it.
            if (!f.Escreve(text::Cp1252::encode(linha + QStringLiteral("\r\n")))) return;
        }
    };
    const QString codigo = QStringLiteral("CODIGO");
    const QString descricao = QStringLiteral("DESCRICAO");
    bloco("0001", dmdb->AbreCadSecoes(),
          {codigo, QStringLiteral("ABREVIADO"), descricao, QStringLiteral("CAPITULO_INI"), QStringLiteral("CAPITULO_FIM")});
    bloco("0002", dmdb->AbreCadCapitulos(QString()), {codigo, QStringLiteral("COD_SECAO"), descricao});
    bloco("0003", dmdb->AbreCadPosicoes(QString()), {codigo, QStringLiteral("COD_CAPITULO"), descricao});
    bloco("0004", dmdb->AbreCadItemsNCM(QString()),
          {codigo, QStringLiteral("COD_NCM"), QStringLiteral("COD_POSICAO"), descricao});
    if (!f.Conclui()) {
        ui::dialogs().Message(f.Erro());
        return;
    }
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("registros exportados. Quer vê-los"), arquivo);
}

}  // namespace zelmonte
