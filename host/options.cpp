// SPDX-FileCopyrightText: The qen authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/options.h"

#include "module/host_services/errors.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(u"qen, gestão de malharia."_s);
    parser.addOptions({
        {{u"h"_s, u"help"_s}, u"Mostra esta ajuda."_s},
        {{u"v"_s, u"version"_s}, u"Mostra a versão."_s},
        {u"settings"_s, u"Usa este arquivo de configuração."_s, u"arquivo"_s},
        {u"database"_s,
            u"Abre este banco de dados em vez do configurado: um arquivo local, ou "
            "firebird://usuario:senha@servidor/banco, ou postgresql://usuario:senha@servidor/banco."_s,
            u"banco"_s},
        {u"pictures"_s, u"Grava nesta pasta uma imagem de cada tela, sem abrir janela, e termina."_s, u"pasta"_s},
        {u"demonstrate"_s,
            u"Faz o trabalho principal nas telas reais, sem abrir janela, grava imagens nesta pasta e termina."_s,
            u"pasta"_s},
        {u"user"_s, u"Com --pictures ou --demonstrate e --database: em nome deste usuário, sem senha."_s, u"usuario"_s},
        {u"company"_s, u"Com --pictures ou --demonstrate: o número da empresa."_s, u"numero"_s},
    });
    QCommandLineOption exitAtLogin(u"exit-at-login"_s);
    exitAtLogin.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(exitAtLogin);
}

} // namespace

Options Options::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments))
        throw EQen(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw EQen(u"Argumento desconhecido: %1."_s.arg(parser.positionalArguments().first()));
    Options options;
    options.help = parser.isSet(u"help"_s);
    options.version = parser.isSet(u"version"_s);
    options.settings = parser.value(u"settings"_s);
    options.database = parser.value(u"database"_s);
    options.user = parser.value(u"user"_s);
    options.pictures = parser.value(u"pictures"_s);
    options.demonstrate = parser.value(u"demonstrate"_s);
    options.exitAtLogin = parser.isSet(u"exit-at-login"_s);
    if (parser.isSet(u"company"_s)) {
        options.company = parser.value(u"company"_s).toInt();
        if (options.company < 1 || options.company > 999)
            throw EQen(u"Em --company, use um número de 1 a 999."_s);
    }
    if (!options.isUnattended() && (!options.user.isEmpty() || options.company > 0))
        throw EQen(u"--user e --company valem somente com --pictures ou --demonstrate."_s);
    return options;
}

QString Options::helpText()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}
